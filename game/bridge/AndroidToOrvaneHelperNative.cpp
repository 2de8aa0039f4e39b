/*
 * Builds Java objects through `JavaInterop` for SDK payloads. The methods that need Java first
 * pass through `RequireJava`, which turns a missing environment into an exception naming the
 * operation.
 */
#include "game/bridge/AndroidToOrvaneHelperNative.h"

#include "engine/java/JavaInterop.h"

#include <stdexcept>

namespace {

JavaInterop& RequireJava(std::string_view operation) {
    if (!JavaInterop::IsRunning())
        throw std::runtime_error(std::string(operation) + " is not supported without a Java environment");
    return JavaInterop::Get();
}

} // namespace

JavaObject AndroidToOrvaneHelperNative::CreateAndroidObject(const std::string& className) {
    JavaInterop& java = RequireJava("CreateAndroidObject");
    return java.New(java.FindClass(className));
}

JavaObject AndroidToOrvaneHelperNative::CreateJsonObject() {
    return RequireJava("CreateJsonObject").NewJsonObject();
}

JavaObject AndroidToOrvaneHelperNative::CreateJsonObject(const SdkProperties& values) {
    JavaInterop& java = RequireJava("CreateJsonObject");
    JavaObject json = java.NewJsonObject();
    for (const auto& [key, value] : values)
        java.Call(json, "put", JavaType::Object, {key, value});
    return json;
}

void AndroidToOrvaneHelperNative::InitAppLogConfig(const std::string& /*appId*/, const std::string& /*channel*/) {}

void AndroidToOrvaneHelperNative::CrashTest() {
    // Without Java this line already throws, with the message about the missing environment
    // instead of the one below.
    RequireJava("CrashTest");
    throw std::runtime_error("CrashTest: a crash on request");
}
