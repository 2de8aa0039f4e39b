/*
 * Gates the WeChat login behind the agreement check box and reports the outcome to the opener
 * through the screen parameter. Loading fetches the view and the parameter, which the later steps
 * depend on; initialising then asks for the links and wires their buttons.
 */
#include "game/screens/wechat/WeChatPanelScreen.h"

#include "game/bridge/WithdrawControl.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/wechat/AgreementLinks.h"

REGISTER_COMPONENT(WeChatPanelCtrl);
REGISTER_SCREEN(WeChatPanelScreen);

WeChatPanelScreen::WeChatPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("WeChatPanel", std::move(param)) {}

void WeChatPanelScreen::OnLoadSuccessed() {
    mCtrl = View<WeChatPanelCtrl>();
    // Both login outcomes call through this parameter, so the page has to be opened with a
    // WechatParam.
    mParam = Param<WechatParam>();
    RegisterScreenClose(mCtrl->Exit_btn);
    mCtrl->Down_btn->onClick.AddListener({this, &WeChatPanelScreen::OnClickWxLogin});
}

void WeChatPanelScreen::OnInit() {
    AgreementLinks::Ask(Weak([this](const AgreementLinks& links) {
        mCtrl->privacyUrl = links.privacyUrl;
        mCtrl->userUrl = links.userUrl;
    }));
    // The address is read at the tap, not at registration; a tap before the SDK has answered
    // passes an empty one, which opens nothing.
    mCtrl->privacy_btn->onClick.AddListener(Weak([this] { AgreementLinks::Open(mCtrl->privacyUrl); }));
    mCtrl->userUrl_btn->onClick.AddListener(Weak([this] { AgreementLinks::Open(mCtrl->userUrl); }));
    mCtrl->Tips_txt->text = AgreementLinks::AgreementText();
}

void WeChatPanelScreen::OnClickWxLogin() {
    if (!mCtrl->toggle->IsOn()) {
        UITools::OpenUIFlapScreen("请先勾选下方选项");
        return;
    }
    // Strong keeps the page object, and with it the parameter, until the login answers.
    WithdrawControl::Instance().WechatLogin(Strong([this] { OnLoginDone(); }), Strong([this] { OnLoginFailed(); }));
}

// The opener's step runs after the page has gone, so that it may open other screens.
void WeChatPanelScreen::OnLoginDone() {
    // The local copy keeps the parameter alive across CloseSelf, whatever closing releases.
    const std::shared_ptr<WechatParam> param = mParam;
    CloseSelf();
    param->Callback();
}

void WeChatPanelScreen::OnLoginFailed() {
    mParam->failCallback();
}
