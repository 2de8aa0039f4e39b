/*
 * Writes the application and engine versions to the log, between two marker lines, as part of the
 * singleton's initialisation.
 */
#include "framework/core/LocalConfig.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

void LocalConfig::Init() {
    SingletonTemplate::Init();
    Log::Info("================== AppInfo Begin ====================");
    Log::Info("App版本:{0}", Engine::Get().Options().applicationVersion);
    Log::Info("Orvane版本:{0}", Engine::version);
    Log::Info("================== AppInfo End =====================");
}
