#pragma once

#include "engine/java/JavaValue.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace RiskControllerSdk {
class ZephRAndroid;
}

/// A developer's panel: each button drives one operation of the risk-control bridge, so the SDK can be tried
/// without the game's screens. A test scene places it and names its buttons; a button left unset is skipped.
class test final : public Component {
public:
    Ref<Button> btn_intit;
    Ref<Button> btn_intitSDK;
    Ref<Button> tbn_aboutUsViewShow;
    Ref<Button> tbn_feedbackViewShow;
    Ref<Button> tbn_initrisk;
    Ref<Button> tbn_setAuthenticationView;
    Ref<Button> tbn_setsetTrackSS;
    Ref<Button> tbn_setTrackSSST;
    Ref<Button> tbn_wxlogin;
    Ref<Button> tbn_canalaccount;
    Ref<Button> tbn_cgetuser;
    Ref<Button> tbn_fangchenmi;
    Ref<Button> tbn_shimiing;

    // Kept for the panel's layout; the buttons do not use them.
    JavaObject jc;
    Ref<Text> text;
    RiskControllerSdk::ZephRAndroid* an = nullptr;

    COMPONENT_FIELDS(Component, btn_intit, btn_intitSDK, tbn_aboutUsViewShow, tbn_feedbackViewShow, tbn_initrisk,
                     tbn_setAuthenticationView, tbn_setsetTrackSS, tbn_setTrackSSST, tbn_wxlogin, tbn_canalaccount,
                     tbn_cgetuser, tbn_fangchenmi, tbn_shimiing, text)

    void ASD();
    void IniSDK();
    void aboutUsViewShow();
    void feedbackViewShow();
    void initRisk();
    void setAuthenticationView();
    void setTrackSS();
    void setTrackSS(const std::string& key, const std::string& json);
    void setWxLogin();
    void cancelAccountShow();

    /// Logs the SDK user's id, days of use and token, one line each; the token only as hidden.
    void GetUser();

    /// Opens the anti-addiction view from the main thread in a later frame.
    void OpensetAntiAddictionView();

    /// After the real-name answer: logs the code, and on code 0 opens the anti-addiction view in a later frame.
    void OpensetAntiAddictionView(bool res, int code);

    /// The real-name view without a continuation.
    void setAuthenticationViewAuto();

protected:
    void Awake() override;
};
