/*
 * Shows the withdrawable amount beside the player's balance and routes the player onwards. The
 * parameter is read on loading, before OnInit fills in the texts. Both ways out close this page
 * first; they differ in whether the withdrawal page is opened or closed.
 */
#include "game/screens/lottery/LotteryTipsPanelScreen.h"

#include "engine/base/Format.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"

REGISTER_COMPONENT(LotteryTipsPanelCtrl);
REGISTER_SCREEN(LotteryTipsPanelScreen);

void LotteryTipsPanelScreen::OnLoadSuccessed() {
    mCtrl = View<LotteryTipsPanelCtrl>();
    mParam = Param<LotteryTipsParam>();
    mCtrl->Exit_btn->onClick.AddListener({this, &LotteryTipsPanelScreen::ExitPanel});
    // Stage_btn acts as a second exit button.
    mCtrl->Stage_btn->onClick.AddListener({this, &LotteryTipsPanelScreen::ExitPanel});
    mCtrl->WithDraw_btn->onClick.AddListener({this, &LotteryTipsPanelScreen::WithDraw});
}

// Opened without its parameter, the page offers nothing.
void LotteryTipsPanelScreen::UpdatePanel() {
    // A missing parameter shows as an amount of 0.
    mCtrl->Moneny_txt->text =
        Format(R"(<color="#2C416E">可提现</color><color="#FF0000">{0}</color><color="#2C416E">元</color>)",
               mParam ? mParam->nWithDrawMoneny : 0.0);
    mCtrl->Reward_txt->text = Format("{0}元", GameDataManager::Instance().Userdata.reward);
}

void LotteryTipsPanelScreen::WithDraw() {
    CloseSelf();
    GameUIManager::Instance().OpenCSUI("WithDrawPanelScreen");
}

void LotteryTipsPanelScreen::ExitPanel() {
    CloseSelf();
    GameUIManager::Instance().CloseUI("WithDrawPanelScreen");
}
