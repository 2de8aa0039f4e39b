#include "game/bridge/ZephRAndroidNative.h"

#include "engine/base/Log.h"
#include "game/bridge/OrvaneMainThreadTask.h"
#include "game/bridge/SecretMask.h"

namespace RiskControllerSdk {

namespace {

/// Any thread may post: the queue was made by `Init`.
void Post(Action<> action) {
    OrvaneMainThreadTask::Post(std::move(action));
}

} // namespace

void ZephRAndroidNative::Init() {
    OrvaneMainThreadTask::CreateInstance();
}

ZephRAndroid* ZephRAndroidNative::Bridge(std::string_view operation) {
    if (!zephrAndroid)
        Log::Warning("{0} needs the risk-control bridge, which InitEnvirment has not built yet", operation);
    return zephrAndroid.get();
}

void ZephRAndroidNative::InitEnvirment(Action<bool> wxCB) {
    Log::Info("InitSdkStart");
    if (zephrAndroid)
        return;
    zephrAndroid = std::make_unique<ZephRAndroid>();
    zephrAndroid->Init();
    const auto callBack = std::make_shared<InitCallBack>();
    callBack->ZephRiskControlSystemSuccessCallBack = [wxCB](const std::string& text) {
        Post([wxCB, text] {
            Log::Info("InitSuc{0}", SecretMask::Apply(text));
            wxCB(true);
        });
    };
    callBack->ZephRiskControlSystemFailCallBack = [wxCB](int code) {
        Post([wxCB, code] {
            Log::Warning("InitFail{0}", code);
            wxCB(false);
        });
    };
    zephrAndroid->initSdk(callBack);
}

void ZephRAndroidNative::WChatLogin(Action<bool> wxCB) {
    Log::Info("WxLogin");
    ZephRAndroid* bridge = Bridge("WChatLogin");
    if (!bridge)
        return;
    const auto callBack = std::make_shared<WXCallBack>();
    callBack->WXSuc = [wxCB] {
        Post([wxCB] {
            wxCB(true);
            Log::Info("setWxLogin success");
        });
    };
    callBack->WXFail = [wxCB](int code) {
        Post([wxCB, code] {
            wxCB(false);
            Log::Warning("setWxLogin{0}", code);
        });
    };
    bridge->setWxLogin(callBack);
}

void ZephRAndroidNative::AuthenticationIdentification(Action<bool, int> wxCB) {
    Log::Info("AuthenticationIdentification");
    if (!Bridge("AuthenticationIdentification"))
        return;
    // Made once for the request; every answer that it gets goes through them.
    const Action<int> success = [wxCB](int code) {
        Post([wxCB, code] {
            wxCB(true, code);
            Log::Info("实名成功{0}", code);
        });
    };
    const Action<> failure = [wxCB] {
        Post([wxCB] {
            wxCB(false, -1);
            Log::Warning("实名失败");
        });
    };
    Post([success, failure] {
        ZephRAndroid* bridge = Instance().Bridge("AuthenticationIdentification");
        if (!bridge)
            return;
        const auto callBack = std::make_shared<AuthenticationCompleteCallBack>();
        callBack->ZephRiskControlSystemSuccessCallBack = success;
        callBack->ZephRiskControlSystemFailCallBack = failure;
        bridge->setAuthenticationView(callBack);
    });
}

void ZephRAndroidNative::CancelAccountShow(Action<bool> res) {
    Log::Info("CancelAccountShow");
    ZephRAndroid* bridge = Bridge("CancelAccountShow");
    if (!bridge)
        return;
    const auto callBack = std::make_shared<CancelAccountCompleteCallBack>();
    callBack->cancelAccountSuccess = [res] {
        Post([res] {
            res(true);
            Log::Info("cancelAccountShow success");
        });
    };
    callBack->cancelAccountFail = [res] {
        Post([res] {
            res(false);
            Log::Warning("cancelAccountShow fail");
        });
    };
    bridge->cancelAccountShow(callBack);
}

void ZephRAndroidNative::OpenUserProtocol() {
    Log::Info("用户协议");
    GetAgreement(2);
}

void ZephRAndroidNative::OpenPrivacyProtocol() {
    Log::Info("隐私政策");
    GetAgreement(1);
}

void ZephRAndroidNative::GetAgreement(int type) {
    Log::Info("openAgreement{0}", type);
    if (ZephRAndroid* bridge = Bridge("GetAgreement"))
        bridge->getAgreement(type);
}

void ZephRAndroidNative::AboutUsViewShow() {
    Log::Info("AboutUsViewShow");
    if (ZephRAndroid* bridge = Bridge("AboutUsViewShow"))
        bridge->aboutUsViewShow();
}

void ZephRAndroidNative::FeedbackViewShow() {
    Log::Info("FeedbackViewShow");
    if (ZephRAndroid* bridge = Bridge("FeedbackViewShow"))
        bridge->feedbackViewShow();
}

void ZephRAndroidNative::SetAntiAddictionView() {
    Log::Info("SetAntiAddictionView");
    if (ZephRAndroid* bridge = Bridge("SetAntiAddictionView"))
        bridge->setAntiAddictionView();
}

void ZephRAndroidNative::initRisk() {
    Log::Info("InitSdk");
    if (ZephRAndroid* bridge = Bridge("initRisk"))
        bridge->initRisk();
}

void ZephRAndroidNative::TrackSS(const std::string& key, const std::string& json) {
    Log::Info("TrackSS{0}", key);
    if (ZephRAndroid* bridge = Bridge("TrackSS"))
        bridge->setTrackSS(key, json);
}

void ZephRAndroidNative::TrackSS() {
    Log::Info("TrackSS");
    if (ZephRAndroid* bridge = Bridge("TrackSS"))
        bridge->setTrackZT();
}

std::optional<SdkUserData> ZephRAndroidNative::GetUser() {
    Log::Info("GetUser");
    ZephRAndroid* bridge = Bridge("GetUser");
    if (!bridge)
        return std::nullopt;
    const std::string user = bridge->getUser();
    try {
        return FromJson<SdkUserData>(Json::Parse(user));
    } catch (const JsonError& error) {
        Log::Warning("GetUser: the SDK's answer is no user record: {0}", SecretMask::Apply(error.what()));
        return std::nullopt;
    }
}

} // namespace RiskControllerSdk
