/*
 * Finishes step 101 from the page's confirm button. The page is asked to close before
 * CompleteGuideStep(101), which checks again at once and may open the next screen within the same
 * call.
 */
#include "game/screens/tutorial/GuideEmigratedPanelScreen.h"

#include "game/bridge/SdkEventConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"

REGISTER_COMPONENT(GuideEmigratedPanelCtrl);
REGISTER_SCREEN(GuideEmigratedPanelScreen);

void GuideEmigratedPanelScreen::OnLoadSuccessed() {
    mCtrl = View<GuideEmigratedPanelCtrl>();
    mCtrl->WithDraw_btn->onClick.AddListener({this, &GuideEmigratedPanelScreen::OnWithDraw});
}

void GuideEmigratedPanelScreen::OnWithDraw() {
    CloseSelf();
    GuideAndFunctionManger::Instance().CompleteGuideStep(101);
    TaAPIHelper::Track(SdkEventConst::FRESHMAN_PLAY_START, SdkProperties{{"freshman_sop", 0}});
}
