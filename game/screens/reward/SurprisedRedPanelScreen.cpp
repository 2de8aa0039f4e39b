/*
 * Offers the surprise red packet and claims it from the server after a rewarded ad. Control runs
 * from SeeAd through the ad's callback to GetSurprisedRed, and from the server's reply to
 * OnReward, which swaps the panel for the reward pop-up. Exit can enter the same path, depending
 * on a stored count of exits. The amount on the panel is the offer from the user data, while the
 * pop-up shows what the reply granted.
 */
#include "game/screens/reward/SurprisedRedPanelScreen.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Scheduler.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/LoginResponse.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/reward/FeedAd.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/reward/SurprisedRedData.h"

REGISTER_COMPONENT(SurprisedRedPanelCtrl);
REGISTER_SCREEN(SurprisedRedPanelScreen);

namespace {

constexpr int feedAd = 203;
constexpr int rewardedAd = 113;
constexpr int interstitialAd = 311;
const std::string showAdCounter = "SurprisedRedShowAd";

} // namespace

void SurprisedRedPanelScreen::OnLoadSuccessed() {
    mCtrl = View<SurprisedRedPanelCtrl>();
    mCtrl->Open_btn->onClick.AddListener({this, &SurprisedRedPanelScreen::SeeAd});
    mCtrl->Exit_btn->onClick.AddListener({this, &SurprisedRedPanelScreen::Exit});
}

void SurprisedRedPanelScreen::OnInit() {
    SetGuideStage();
    UpdatePanel();
}

void SurprisedRedPanelScreen::SetGuideStage() {
    mCtrl->Exit_btn->Object().SetActive(false);
    const Ref<SceneObject> exit = &mCtrl->Exit_btn->Object();
    Scheduler::DaleyScheduler(exitDelay, [exit] {
        if (exit)
            exit->SetActive(true);
    });
    // The feed ad's callback takes only the lifetime, so it does not need the panel and FeedAd can
    // remove an ad that comes too late.
    const Lifetime life = Life();
    AdPlayManger::Instance().SetAdIsPlay("SurpriseFeedAd", 304, {}, [life] { FeedAd::Show(feedAd, life); });
    TaAPIHelper::Track("surprise_redpack_panel", {{SdkUserConst::PANEL_SHOW, int32_t{1}}});
}

void SurprisedRedPanelScreen::UpdatePanel() {
    mCtrl->Moneny_txt->text =
        Format("{0}", GameDataManager::Instance().Userdata.nSurprisedreward) + "<size=44>元</size>";
}

void SurprisedRedPanelScreen::SeeAd() {
    // The feed ad's view is taken down before the rewarded ad is requested.
    FeedAd::Remove(feedAd);
    AdPlayManger::Instance().LoadAndShow(rewardedAd, Strong([this] { GetSurprisedRed(); }));
    TaAPIHelper::Track("surprise_redpack_open", {{SdkUserConst::BTN_CLICK, int32_t{1}}});
}

// The ad has been watched to its end: the reply is handled even when the panel has closed meanwhile.
void SurprisedRedPanelScreen::GetSurprisedRed() {
    NetTool::PostAsync<LoginResponse, SurprisedRedData>(
        NetToolConst::LUCK_PACKET, GetGameDataControl::Instance().GetRequestInfo(),
        Strong([this](const SurprisedRedData& reply) { OnReward(reply); }), nullptr);
}

void SurprisedRedPanelScreen::OnReward(const SurprisedRedData& reply) {
    // A status other than 200, or a reply without data, ends here with the panel still open, so
    // the player can try again or leave.
    if (!reply.IsGranted() || !reply.data) {
        Log::Warning("The surprise red packet's claim was refused with status {0}", reply.status);
        return;
    }
    const auto& granted = *reply.data;
    CloseSelf();
    // Kind 0 is passed whatever the amounts are; the pop-up hides the row of an amount that is 0.
    RedBagGoldAni::LoadGetTipPanel(0, static_cast<float>(granted.reward), granted.golden);
    TaAPIHelper::Track("surprise_redpack_reward",
                       {{"redpack_counts", granted.reward}, {"golden_counts", int32_t{granted.golden}}});
}

void SurprisedRedPanelScreen::Exit() {
    FeedAd::Remove(feedAd);
    AdPlayManger& ads = AdPlayManger::Instance();
    // When the count is reached, the ad is played, the counter goes back to 1 and the panel stays
    // open.
    if (ads.GetAdIsPlayCount(showAdCounter, 503)) {
        SeeAd();
        ads.SetAdData(showAdCounter, 1);
        return;
    }
    // A missing counter reads as 1, so the first ordinary exit stores 2 and the next one 3.
    ads.SetAdData(showAdCounter, Preferences::Get().GetInt(showAdCounter, 1) + 1);
    // The callback captures nothing, because the panel closes on the next line.
    ads.SetAdIsPlay("SurprisedRedClose", 113, {}, [] { AdPlayManger::Instance().LoadAndShow(interstitialAd); });
    CloseSelf();
}
