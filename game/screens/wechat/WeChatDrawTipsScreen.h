#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ScreenBase.h"

class WeChatDrawTipsCtrl : public UICtrlBase {
public:
    Ref<SceneObject> LightBg;

    /// The payment banner that slides in from the top.
    Ref<SceneObject> obj_Wx;
    Ref<Text> Txt_Moneny;
    Ref<Text> Txt_Tips;
    Ref<Text> Txt_WechatDraw;
    Ref<Text> Txt_LoginGet;
    Ref<Text> Txt_UserAndPrv;
    Ref<Button> btn_WechatLogin;
    Ref<Button> btn_privacy;
    Ref<Button> btn_userUrl;
    Ref<Button> btn_Exit;
    Ref<Toggle> toggle;
    std::string privacyUrl;
    std::string userUrl;

    COMPONENT_FIELDS(UICtrlBase, LightBg, obj_Wx, Txt_Moneny, Txt_Tips, Txt_WechatDraw, Txt_LoginGet, Txt_UserAndPrv,
                     btn_WechatLogin, btn_privacy, btn_userUrl, btn_Exit, toggle, privacyUrl, userUrl)
};

/// The payment notice of the automatic and the guided withdrawal: a payment banner slides in with the amount,
/// and the claim button withdraws at once when signed in with WeChat, else after the login.
class WeChatDrawTipsScreen final : public ScreenBase {
public:
    explicit WeChatDrawTipsScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("WeChatDrawTipsPanel", std::move(param)) {}

    /// Tracks the notice, completes the guided step, and shows the check box or the signed-in tip.
    void WechatLoginInfo();

    /// The claim: closes the notice and hands the guided or the automatic withdrawal on.
    void WechatLogin();

    /// Without the agreement ticked, a toast; with it, the WeChat login followed by the claim.
    void OnClickWxLogin();

    void PlayAni();
    void PlayWechatAni();
    void ApperaTrack();
    void ApperaAutoTrack();
    void UpLodingTrack();

    void OnClickMask() override {}

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    void OnClaimClick();

    Ref<WeChatDrawTipsCtrl> mCtrl;
};
