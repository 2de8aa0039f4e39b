/*
 * Guards account removal behind a set of checkboxes. The remove button opens the SDK's
 * cancellation step only when every box is ticked; otherwise a short message asks the player to
 * tick them all. The other two buttons just close the screen.
 */
#include "game/screens/setting/PlayerRemovePanelScreen.h"

#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/screens/tools/UITools.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerRemovePanelCtrl);
REGISTER_SCREEN(PlayerRemovePanelScreen);

namespace {

void TrackShown() {
    TaAPIHelper::Track(SdkEventConst::USER_LOGOFF_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}

} // namespace

void PlayerRemovePanelScreen::OnLoadSuccessed() {
    mCtrl = View<PlayerRemovePanelCtrl>();
    RegisterScreenClose(mCtrl->Exit_btn);
    RegisterScreenClose(mCtrl->User_btn);
    TrackShown();
}

void PlayerRemovePanelScreen::OnInit() {
    mCtrl->Remove_btn->onClick.AddListener({this, &PlayerRemovePanelScreen::OnRemove});
    mCtrl->Tips_txt->text = "您的Lumbri账户将被删除同时还有以下影响";
}

bool PlayerRemovePanelScreen::AllTicked() const {
    // An unset toggle counts as not ticked and so blocks removal, while an empty list passes, as
    // all_of is true for no elements.
    return std::ranges::all_of(mCtrl->toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

void PlayerRemovePanelScreen::OnRemove() {
    if (AllTicked())
        SdkEventHelper::Instance().CancelAccountShow();
    else
        UITools::OpenUIFlapScreen("请勾选所有选项~");
}

void PlayerRemovePanelScreen::OnClose() {
    TrackShown();
}
