#include "game/bridge/SdkEventHelper.h"

#include "game/bridge/ZephRAndroidNative.h"

using RiskControllerSdk::ZephRAndroidNative;

void SdkEventHelper::Init(Action<bool> loginRes) {
    ZephRAndroidNative::Instance().InitEnvirment(std::move(loginRes));
}

void SdkEventHelper::AuthenticationIdentification(Action<bool, int> wxCB) {
    ZephRAndroidNative::Instance().AuthenticationIdentification(std::move(wxCB));
}

void SdkEventHelper::WChatLogin(Action<bool> loginRes) {
    ZephRAndroidNative::Instance().WChatLogin(std::move(loginRes));
}

void SdkEventHelper::CancelAccountShow() {
    ZephRAndroidNative::Instance().CancelAccountShow([](bool) {});
}

void SdkEventHelper::OpenUserProtocol() {
    ZephRAndroidNative::Instance().OpenUserProtocol();
}

void SdkEventHelper::OpenPrivacyProtocol() {
    ZephRAndroidNative::Instance().OpenPrivacyProtocol();
}

void SdkEventHelper::AboutUsViewShow() {
    ZephRAndroidNative::Instance().AboutUsViewShow();
}

void SdkEventHelper::FeedbackViewShow() {
    ZephRAndroidNative::Instance().FeedbackViewShow();
}

void SdkEventHelper::InitSdk() {
    ZephRAndroidNative::Instance().initRisk();
}

void SdkEventHelper::TrackSS(const std::string& key, const std::string& json) {
    ZephRAndroidNative::Instance().TrackSS(key, json);
}

void SdkEventHelper::TrackSS() {
    ZephRAndroidNative::Instance().TrackSS();
}
