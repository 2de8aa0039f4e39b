#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/ScreenBase.h"
#include "game/bridge/WechatParam.h"

class WeChatPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;
    Ref<Button> Down_btn;
    Ref<Button> privacy_btn;
    Ref<Button> userUrl_btn;
    Ref<Text> Tips_txt;
    Ref<Toggle> toggle;

    /// Filled from the account SDK; empty until it answers.
    std::string privacyUrl;
    std::string userUrl;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Down_btn, privacy_btn, userUrl_btn, Tips_txt, toggle, privacyUrl, userUrl)
};

/// The WeChat authorisation page: the agreement check box with its two links, and the login button. A successful
/// login closes the page and runs the opener's `Callback`; a failed one leaves it open and runs `failCallback`.
class WeChatPanelScreen final : public ScreenBase {
public:
    explicit WeChatPanelScreen(std::shared_ptr<ScreenParameter> param);

    /// Without the agreement ticked, a toast; with it, the WeChat login.
    void OnClickWxLogin();

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    void OnLoginDone();
    void OnLoginFailed();

    Ref<WeChatPanelCtrl> mCtrl;
    std::shared_ptr<WechatParam> mParam;
};
