/*
 * Shows the returned ingots and runs the follow-up from the close handler, so that both buttons
 * lead to the same reward and ad request.
 */
#include "game/screens/gold/GoldReturnPanelScreen.h"

#include "game/bridge/AdPlayManger.h"
#include "game/screens/reward/RedBagGoldAni.h"

REGISTER_COMPONENT(GoldReturnPanelCtrl);
REGISTER_SCREEN(GoldReturnPanelScreen);

namespace {

constexpr int goldRewardKind = 1;
constexpr int gateAd = 107;
constexpr int interstitialAd = 309;

} // namespace

GoldReturnPanelScreen::GoldReturnPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("GoldReturnPanel", std::move(param)) {}

void GoldReturnPanelScreen::OnLoadSuccessed() {
    mCtrl = View<GoldReturnPanelCtrl>();
    // Kept as a member because the text and the closing reward both read the ingot count.
    mParam = Param<WGoldReturnParam>();
    RegisterScreenClose(mCtrl->Exit_btn);
    RegisterScreenClose(mCtrl->Get_btn);
}

void GoldReturnPanelScreen::OnInit() {
    mCtrl->Txt_Moneny->text = "+" + std::to_string(mParam->nGolden);
}

void GoldReturnPanelScreen::OnClose() {
    RedBagGoldAni::LoadGetTipPanel(goldRewardKind, 0, mParam->nGolden);
    // The interstitial is passed as a callback: it is loaded only when SetAdIsPlay runs it.
    AdPlayManger::Instance().SetAdIsPlay("GoldSurCount", gateAd, {},
                                         [] { AdPlayManger::Instance().LoadAndShow(interstitialAd); });
}
