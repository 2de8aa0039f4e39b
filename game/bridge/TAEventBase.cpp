#include "game/bridge/TAEventBase.h"

#include "engine/base/Log.h"
#include "game/bridge/ZephRNative.h"

void TAEventBase::Track() const {
    const std::string json = info.ToString();
    ZephRNative::Instance().SSTrack(name, json);
    Log::Info("json :{0}", json);
}
