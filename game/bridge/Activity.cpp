/*
 * Writes one log line at initialisation and leaves the Java holders untouched.
 */
#include "game/bridge/Activity.h"

#include "engine/base/Log.h"

void Activity::Init() {
    Log::Info("Activity init");
}
