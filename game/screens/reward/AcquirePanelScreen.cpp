/*
 * Shows a grant of cash and gold in the reward pop-up and plays it out when the player claims.
 * Opening copies the grant from the parameter into the screen's own fields through UpdatePanel,
 * and the claim reads those fields, so a later UpdatePanel call also changes what the claim
 * animates. The pop-up itself credits nothing; it only has the player record refreshed.
 */
#include "game/screens/reward/AcquirePanelScreen.h"

#include "engine/base/Format.h"
#include "game/bridge/AdPlayManger.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/reward/FeedAd.h"
#include "game/screens/reward/RedBagGoldAni.h"

REGISTER_COMPONENT(AcquirePanelCtrl);
REGISTER_SCREEN(AcquirePanelScreen);

namespace {

constexpr int feedAd = 202;

} // namespace

void AcquirePanelScreen::OnLoadSuccessed() {
    mCtrl = View<AcquirePanelCtrl>();
    mParam = Param<AcquireParam>();
    mCtrl->ShowGet_btn->onClick.AddListener({this, &AcquirePanelScreen::OnGet});
}

void AcquirePanelScreen::OnInit() {
    UpdatePanel(mParam->nType, mParam->nMoneny, mParam->nGolden);
    AdPlayManger::Instance().SetAdIsPlay("AcquireFeedAd", 302, {}, Weak([this] { ShowFeed(); }));
}

void AcquirePanelScreen::UpdatePanel(int type, float money, int golden) {
    nType = type;
    nMoneny = money;
    nGolden = golden;
    if (golden != 0) {
        mCtrl->obj_Gold->SetActive(FunctionOpenControl::Instance().GetGoldStage());
        mCtrl->Gold_txt->text = "+" + std::to_string(golden);
    } else {
        mCtrl->obj_Gold->SetActive(false);
    }
    if (money != 0) {
        mCtrl->obj_Red->SetActive(true);
        mCtrl->Red_txt->text = Format("+{0}", money);
    } else {
        mCtrl->obj_Red->SetActive(false);
    }
}

void AcquirePanelScreen::ShowFeed() {
    FeedAd::Show(feedAd, Life());
}

// The pop-up closes first; the animation and the refresh do not depend on it.
void AcquirePanelScreen::OnGet() {
    // The grant is copied to locals before CloseSelf, so the animation's arguments do not depend
    // on the state of a screen that is already closing.
    const int type = nType;
    const float money = nMoneny;
    const int golden = nGolden;
    CloseSelf();
    RedBagGoldAni::Instance().PlayAni(type, money, golden);
    GetGameDataControl::Instance().UpdatePlayerData();
}
