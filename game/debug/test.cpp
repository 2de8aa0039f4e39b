/*
 * Connects the panel's buttons to the risk-control bridge once, in `Awake`; from then on each
 * click calls a method that passes straight to the bridge. Only the real-name and anti-addiction
 * operations form a longer path: the answer to `setAuthenticationView` goes to the overload with a
 * result and a code, which may queue the anti-addiction view for the main thread.
 */
#include "game/debug/test.h"

#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/bridge/OrvaneMainThreadTask.h"
#include "game/bridge/SecretMask.h"
#include "game/bridge/ZephRAndroidNative.h"

REGISTER_COMPONENT(test);

namespace {

RiskControllerSdk::ZephRAndroidNative& Bridge() {
    return RiskControllerSdk::ZephRAndroidNative::Instance();
}

} // namespace

void test::Awake() {
    const auto wire = [this](const Ref<Button>& button, void (test::*operation)()) {
        // The inner lambda holds `operation` by value, since the parameters of `wire` are gone by
        // the time of a click.
        if (button)
            button->onClick.AddListener(Weak([this, operation] { (this->*operation)(); }));
    };
    wire(btn_intit, &test::ASD);
    wire(btn_intitSDK, &test::IniSDK);
    wire(tbn_aboutUsViewShow, &test::aboutUsViewShow);
    wire(tbn_feedbackViewShow, &test::feedbackViewShow);
    wire(tbn_initrisk, &test::initRisk);
    wire(tbn_setAuthenticationView, &test::setAuthenticationView);
    // Wired by hand because `wire` takes only methods without parameters, and this call passes
    // arguments.
    if (tbn_setsetTrackSS)
        tbn_setsetTrackSS->onClick.AddListener(Weak([] { Bridge().TrackSS("", ""); }));
    // The cast names the overload without parameters, the one that fits `wire`.
    wire(tbn_setTrackSSST, static_cast<void (test::*)()>(&test::setTrackSS));
    wire(tbn_wxlogin, &test::setWxLogin);
    wire(tbn_canalaccount, &test::cancelAccountShow);
    wire(tbn_cgetuser, &test::GetUser);
    wire(tbn_fangchenmi, static_cast<void (test::*)()>(&test::OpensetAntiAddictionView));
    wire(tbn_shimiing, &test::setAuthenticationViewAuto);
}

void test::ASD() {
    Bridge().InitEnvirment({});
}

void test::IniSDK() {
    Bridge().initRisk();
}

void test::aboutUsViewShow() {
    Bridge().AboutUsViewShow();
}

void test::feedbackViewShow() {
    Bridge().FeedbackViewShow();
}

void test::initRisk() {
    Bridge().initRisk();
}

void test::setAuthenticationView() {
    Bridge().AuthenticationIdentification(Weak([this](bool res, int code) { OpensetAntiAddictionView(res, code); }));
}

void test::setTrackSS() {
    Bridge().TrackSS();
}

void test::setTrackSS(const std::string& key, const std::string& json) {
    Bridge().TrackSS(key, json);
}

void test::setWxLogin() {
    // The empty callback means that nothing here handles the login's answer.
    Bridge().WChatLogin({});
}

void test::cancelAccountShow() {
    Bridge().CancelAccountShow({});
}

void test::GetUser() {
    const std::optional<SdkUserData> user = Bridge().GetUser();
    if (!user)
        return;
    // Logs only whether `userId` is set, as True or False, not its value.
    Log::Info("{0}", user->userId ? "True" : "False");
    Log::Info("{0}", user->useDays);
    Log::Info("{0}", SecretMask::Hide(user->token));
}

void test::OpensetAntiAddictionView() {
    OrvaneMainThreadTask::Instance().Runnable([] { Bridge().SetAntiAddictionView(); });
}

void test::OpensetAntiAddictionView(bool res, int code) {
    Log::Info("{0}", code);
    // The code alone decides; `res` is only logged. An answer of false with code 0 opens the view,
    // true with code 1 does not.
    if (code != 0)
        return;
    OrvaneMainThreadTask::Instance().Runnable([res] {
        Log::Info("{0}实名结果", res ? "True" : "False");
        Bridge().SetAntiAddictionView();
    });
}

void test::setAuthenticationViewAuto() {
    // Unlike `setAuthenticationView`, hands over no callback, so the anti-addiction view does not
    // follow from here.
    Bridge().AuthenticationIdentification({});
}
