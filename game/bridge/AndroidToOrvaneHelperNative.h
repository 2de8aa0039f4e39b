#pragma once

#include "engine/java/JavaValue.h"
#include "game/bridge/SdkSingletonTemplate.h"

#include <string>
#include <utility>
#include <vector>

/// Properties of an event or a request, in the order in which they are given.
using SdkProperties = std::vector<std::pair<std::string, JavaValue>>;

/// Java objects for the SDK's payloads, and density conversion.
class AndroidToOrvaneHelperNative final : public SdkSingletonTemplate<AndroidToOrvaneHelperNative> {
public:
    /// A new object of the Java class. Throws `std::runtime_error` without a Java environment, and `JavaError`
    /// when Java refuses.
    JavaObject CreateAndroidObject(const std::string& className);

    /// An empty Java JSON object; the same errors.
    JavaObject CreateJsonObject();

    /// A Java JSON object with one entry per property, in order; the same errors.
    JavaObject CreateJsonObject(const SdkProperties& values);

    /// Has nothing to set up on this platform.
    void InitAppLogConfig(const std::string& appId, const std::string& channel);

    /// Fails on purpose, to try the crash handling: always throws.
    void CrashTest();

    /// The argument truncated to an integer: the layout already works in pixels.
    int dpToPx(float dp) const { return static_cast<int>(dp); }
    int pxToDp(float px) const { return static_cast<int>(px); }
};
