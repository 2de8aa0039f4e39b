#pragma once

#include "engine/base/Fields.h"
#include "game/bridge/AndroidToOrvaneHelperNative.h"

#include <string>
#include <vector>

/// The one entry of the analytics: each event goes, with its properties, to the SDK's tracking call. Tracking
/// never fails its caller and never changes the game. Main thread only.
class TaAPIHelper final {
public:
    /// Sends the event with a Java JSON object of the properties, in their order. Any failure on the way, such
    /// as having no Java to make the object in, is dropped: the event is then not sent.
    static void Track(const std::string& eventName, const SdkProperties& properties);

    /// Sends the record's JSON text as the event's properties, and logs it.
    template <Record T>
    static void Track(const std::string& name, const T& obj) {
        TrackJson(name, ToJson(obj).ToString());
    }

    // Operations of the analytics service's user and super properties, which the game does not use: they do
    // nothing.
    static void BeginTrack(const std::string& /*eventName*/) {}
    static void EndTrack(const std::string& /*eventName*/) {}
    static void UserSet(const std::string& /*name*/, const JavaValue& /*value*/, bool /*isflush*/) {}
    static void UserSet(const SdkProperties& /*userMap*/, bool /*isflush*/) {}
    static void UserAdd(const std::string& /*name*/, const JavaValue& /*value*/, bool /*isflush*/) {}
    static void UserAdd(const SdkProperties& /*userMap*/, bool /*isflush*/) {}
    static void UserSetOnce(const std::string& /*name*/, const JavaValue& /*value*/, bool /*isflush*/) {}
    static void UserSetOnce(const SdkProperties& /*userMap*/, bool /*isflush*/) {}
    static void UserUnset(const std::string& /*name*/) {}
    static void UserUnset(const std::vector<std::string>& /*listProps*/) {}
    static void SetSuperProperties(const SdkProperties& /*superProperties*/, bool /*isflush*/) {}
    static void SetSuperProperties(const std::string& /*key*/, const JavaValue& /*value*/, bool /*isflush*/) {}
    static void UnsetSuperProperty(const std::string& /*key*/) {}

private:
    static void TrackJson(const std::string& name, const std::string& json);
};
