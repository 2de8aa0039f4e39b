#include "game/bridge/ZephRAndroid.h"

#include "engine/base/Log.h"
#include "game/bridge/SecretMask.h"

namespace RiskControllerSdk {

template <class Body>
bool ZephRAndroid::Guard(std::string_view failure, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{0} :{1}", failure, SecretMask::Apply(error.what()));
        return false;
    }
}

void ZephRAndroid::CallEntry(std::string_view method, const JavaArguments& arguments) {
    JavaInterop::Get().Call(ZephRiskInstance, method, JavaType::Void, arguments);
}

void ZephRAndroid::Init() {
    const bool isFound = Guard("getInstance", [this] {
        JavaInterop& java = JavaInterop::Get();
        ZephRisk = java.FindClass(entryClass);
        ZephRiskInstance = java.CallStatic(ZephRisk, "getInstance", JavaType::Object).AsObject();
    });
    if (!isFound)
        return;
    Log::Info("SDK 初始化完成对象实例化 sdk ");
    Log::Info("ZephRNative init");
}

void ZephRAndroid::initSdk(const std::shared_ptr<InitCallBack>& callBack) {
    const bool isStarted = Guard("initSdk", [&] {
        JavaInterop& java = JavaInterop::Get();
        context = java.GetStatic(java.FindClass(playerClass), "currentActivity", JavaType::Object).AsObject();
        CallEntry("initSdk", {context, java.Proxy(InitCallBack::interfaceName, callBack)});
    });
    if (!isStarted)
        callBack->onInitFail(0);
}

void ZephRAndroid::initRisk() {
    if (Guard("initRisk", [this] { CallEntry("initRisk"); }))
        Log::Info("initRisk开始");
}

void ZephRAndroid::feedbackViewShow() {
    Guard("feedbackViewShow", [this] { CallEntry("feedbackViewShow", {context}); });
}

void ZephRAndroid::aboutUsViewShow() {
    Guard("aboutUsViewShow", [this] { CallEntry("aboutUsViewShow", {context}); });
}

void ZephRAndroid::setAuthenticationView(const std::shared_ptr<AuthenticationCompleteCallBack>& callBack) {
    Guard("setAuthenticationView", [&] {
        CallEntry("setAuthenticationView",
                  {context, JavaInterop::Get().Proxy(AuthenticationCompleteCallBack::interfaceName, callBack)});
    });
}

void ZephRAndroid::setAntiAddictionView() {
    if (Guard("setAntiAddictionViewfail", [this] { CallEntry("setAntiAddictionView", {context}); }))
        Log::Info("setAntiAddictionView");
}

void ZephRAndroid::setTrackSS(const std::string& key, const std::string& json) {
    if (Guard("setTrackSS", [&] { CallEntry("setTrackSS", {key, json}); }))
        Log::Info("setTrackSS");
}

void ZephRAndroid::setTrackZT() {
    if (Guard("setTrackZT", [this] { CallEntry("setTrackZT"); }))
        Log::Info("setTrackSS");
}

void ZephRAndroid::setWxLogin(const std::shared_ptr<WXCallBack>& callBack) {
    Guard("setWxLogin", [&] {
        CallEntry("setWxLogin", {context, JavaInterop::Get().Proxy(WXCallBack::interfaceName, callBack)});
    });
}

void ZephRAndroid::cancelAccountShow(const std::shared_ptr<CancelAccountCompleteCallBack>& callBack) {
    Guard("cancelAccountShow", [&] {
        CallEntry("cancelAccountShow",
                  {context, JavaInterop::Get().Proxy(CancelAccountCompleteCallBack::interfaceName, callBack)});
    });
}

std::string ZephRAndroid::getUser() {
    std::string user;
    const bool isRead = Guard("getUser", [&] {
        const JavaValue answer = JavaInterop::Get().Call(ZephRiskInstance, "getUser", JavaType::String);
        user = answer.IsNull() ? std::string() : answer.AsString();
    });
    if (!isRead)
        return std::string(noUserText);
    Log::Info("{0}", SecretMask::Apply(user));
    return user;
}

void ZephRAndroid::getAgreement(int type) {
    Guard("getAgreement", [&] { CallEntry("openAgreement", {context, static_cast<int32_t>(type)}); });
}

} // namespace RiskControllerSdk
