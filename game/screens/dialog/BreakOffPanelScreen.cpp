/*
 * Shows a text with two buttons, each closing the dialog before running its own action from the
 * parameter. The parameter's text is shown on load, and InitTips may replace it later.
 */
#include "game/screens/dialog/BreakOffPanelScreen.h"

#include <array>

REGISTER_COMPONENT(BreakOffPanelCtrl);
REGISTER_SCREEN(BreakOffPanelScreen);

namespace {

constexpr std::string_view netError = "当前网络错误，请检查网络后重试";

} // namespace

void BreakOffPanelScreen::OnLoadSuccessed() {
    mCtrl = View<BreakOffPanelCtrl>();
    mParam = Param<BreakOffPanelScreenParameter>();
    mCtrl->Txt_Tips->text = mParam->content;
    mCtrl->Begin_btn->onClick.AddListener({this, &BreakOffPanelScreen::OnBegin});
    mCtrl->Exit_btn->onClick.AddListener({this, &BreakOffPanelScreen::OnExit});
}

void BreakOffPanelScreen::InitTips(int eLoginFailStatus) {
    mCtrl->Txt_Tips->text = TipsFor(eLoginFailStatus);
}

// Statuses 0 to 5 index the table: 1 gives the configuration text, 0 and 5 the network text.
// Status 4, negatives and 6 upward give an empty text.
std::string_view BreakOffPanelScreen::TipsFor(int eLoginFailStatus) {
    static constexpr std::array<std::string_view, 6> tips{
        netError, "当前配置错误，请检查配置后重试", "登录失败，请重新尝试", "设备异常，请重新尝试", "", netError};
    return eLoginFailStatus >= 0 && eLoginFailStatus < static_cast<int>(tips.size()) ? tips[eLoginFailStatus] : "";
}

// The dialog closes before its action runs, so that an action may open the dialog again.
void BreakOffPanelScreen::OnBegin() {
    // The local copy keeps the action alive should closing release this screen.
    const std::shared_ptr<BreakOffPanelScreenParameter> param = mParam;
    CloseSelf();
    param->onOk();
}

void BreakOffPanelScreen::OnExit() {
    const std::shared_ptr<BreakOffPanelScreenParameter> param = mParam;
    CloseSelf();
    param->onExit();
}
