#include "game/bridge/TaAPIHelper.h"

#include "engine/base/Log.h"
#include "game/bridge/ZephRNative.h"

void TaAPIHelper::Track(const std::string& eventName, const SdkProperties& properties) {
    try {
        const JavaObject json = AndroidToOrvaneHelperNative::Instance().CreateJsonObject(properties);
        ZephRNative::Instance().SSTrack(eventName, json);
    } catch (const std::exception&) {
        // An event that cannot be sent is simply not counted.
    }
}

void TaAPIHelper::TrackJson(const std::string& name, const std::string& json) {
    ZephRNative::Instance().SSTrack(name, json);
    Log::Info("埋点 事件{0}:{1}", name, json);
}
