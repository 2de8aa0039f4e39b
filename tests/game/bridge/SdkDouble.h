#pragma once

#include "engine/java/InProcessJava.h"

#include <memory>
#include <string>

/// The base of the account SDK's stand-ins in tests: an object of the SDK's entry class that the game finds
/// through its `getInstance`, answering callbacks on the Java thread as the real SDK does.
class SdkDouble : public InProcessObject {
public:
    SdkDouble() : InProcessObject("com.sdk.tavrel.VqdApi") {}

    /// Makes a `Double` and registers it as the SDK's instance; it lives as long as the returned handle and the
    /// registration.
    template <class Double>
    static std::shared_ptr<Double> Attach() {
        auto sdk = std::make_shared<Double>();
        Register(sdk);
        return sdk;
    }

    /// Registers `sdk` as the SDK's instance.
    static void Register(const std::shared_ptr<SdkDouble>& sdk) {
        InProcessJava::Get().Register(
            {.name = "com.sdk.tavrel.VqdApi",
             .statics = {{"getInstance", [sdk](const JavaArguments&) { return JavaValue(JavaObject(sdk)); }}}});
    }

    /// Registers the game's player class, whose current activity the SDK's views are shown over.
    static void RegisterActivity(JavaValue activity = {}) {
        InProcessJava::Get().Register(
            {.name = "org.lumbri.engine.GamePlayer", .fields = {{"currentActivity", std::move(activity)}}});
    }

protected:
    /// Calls `method` of the callback object in `answer` on the Java thread, after the current call has returned.
    static JavaValue Later(const JavaValue& answer, std::string method, JavaArguments arguments) {
        const JavaObject target = answer.AsObject();
        InProcessJava::Get().RunOnJavaThread(
            [target, method, arguments] { JavaInterop::Get().Call(target, method, JavaType::Void, arguments); });
        return {};
    }
};
