/*
 * Leads the player from the offer to the payment: a button tap starts the rewarded ad, its end
 * posts the claim, and a granted reply is reported, closes the panel and opens the reward pop-up.
 * The tutorial step takes the same claim path but skips the ad. Callbacks held with `Strong` may
 * arrive after the panel has closed, so `closed` guards against closing twice. `OnClose` hands
 * control back to the bag on each board that has one.
 */
#include "game/screens/redbag/CostomsRedPanelScreen.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/LoginResponse.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/board/CubeClearControl.h"
#include "game/screens/redbag/CostomsRedData.h"
#include "game/screens/redbag/CostomsRedMove.h"
#include "game/screens/reward/FeedAd.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"

REGISTER_COMPONENT(CostomsRedPanelCtrl);
REGISTER_SCREEN(CostomsRedPanelScreen);

namespace {

constexpr int feedAd = 202;
constexpr int rewardedAd = 102;
constexpr int interstitialAd = 302;
// The exit count is read from `Preferences` and written through `SetAdData` under this same key,
// so both uses must keep one spelling.
const std::string exitCounter = "CostomsRedAd";

} // namespace

void CostomsRedPanelScreen::OnLoadSuccessed() {
    mCtrl = View<CostomsRedPanelCtrl>();
    mParam = Param<CostomsRedParam>();
    mCtrl->Exit_btn->onClick.AddListener({this, &CostomsRedPanelScreen::ExitPanel});
    mCtrl->Click_btn->onClick.AddListener({this, &CostomsRedPanelScreen::SeeAd});
    mCtrl->Open_btn->onClick.AddListener({this, &CostomsRedPanelScreen::SeeAd});
}

void CostomsRedPanelScreen::OnInit() {
    SetButtonStage();
}

bool CostomsRedPanelScreen::IsGuideStep301() {
    return GuideAndFunctionManger::Instance().guideStage == GuideStage::Step301;
}

void CostomsRedPanelScreen::SetButtonStage() {
    // Hidden on both paths. The tutorial returns before the timer is set, so there the exit stays
    // hidden.
    mCtrl->Exit_btn->Object().SetActive(false);
    if (IsGuideStep301()) {
        Step301();
        return;
    }
    mCtrl->Look_img->Object().SetActive(true);
    // The timer holds the button's object and not the screen, so it does nothing if the object is
    // gone after 3 s.
    const Ref<SceneObject> exit = &mCtrl->Exit_btn->Object();
    Scheduler::DaleyScheduler(exitDelay, [exit] {
        if (exit)
            exit->SetActive(true);
    });
    const Lifetime life = Life();
    AdPlayManger::Instance().SetAdIsPlay("CostomsRedFeedAd", 305, {}, [life] { FeedAd::Show(feedAd, life); });
}

// The tutorial's bag is claimed without an ad: the finger points at the open button, whose tap the guide's
// catcher takes.
void CostomsRedPanelScreen::Step301() {
    mCtrl->Look_img->Object().SetActive(false);
    TaAPIHelper::Track("freshman_step_4_1", {{"freshman_sop", int32_t{0}}});
    const Ref<SceneObject> open = &mCtrl->Open_btn->Object();
    GuidePanelScreen::PointFingerOpening(open);
    // The guide's tap goes straight to `ShowAd`, which posts the claim without passing through
    // `SeeAd`.
    if (const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>())
        guide->SetTipsEvent(*open, Strong([this] { ShowAd(); }));
}

void CostomsRedPanelScreen::SeeAd() {
    FeedAd::Remove(feedAd);
    AdPlayManger::Instance().LoadAndShow(rewardedAd, Strong([this] { ShowAd(); }));
    // Counts the request for the ad, whether or not it is watched to its end.
    TaAPIHelper::Track("redpack_watch", {{"redpack_watch", int32_t{1}}});
}

// The claim is answered even when the panel has closed meanwhile, as after an exit that offered the ad again.
void CostomsRedPanelScreen::ShowAd() {
    LoginResponse request = GetGameDataControl::Instance().GetRequestInfo();
    request.user_video = "1";
    request.st = EncryptionData().ToString();
    // Kept only for the tracking event below; the amounts paid come from the reply.
    const double offered = mParam->nMoneny;
    const auto paid = Strong([this, offered](const CostomsRedData& reply) {
        // Tested first because the lines below dereference `reply.data`, which may be empty;
        // `IsGranted` demands both status 200 and data.
        if (!reply.IsGranted()) {
            Log::Warning("The red bag's claim was refused with status {0}", reply.status);
            return;
        }
        if (IsGuideStep301()) {
            TaAPIHelper::Track("freshman_step_4_1", {{"freshman_sop", int32_t{1}}});
            if (const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>())
                guide->StopAni();
            GuideAndFunctionManger::Instance().CompleteGuideStep(301);
        }
        TaAPIHelper::Track("redpack_count",
                           {{"ad_show", offered}, {"reward_get", Format("{0}", reply.data->user_money)}});
        RedCallBack(static_cast<float>(reply.data->user_money), reply.data->gold_ingot, false);
    });
    NetTool::PostAsync<LoginResponse, CostomsRedData>(NetToolConst::GETCOSTRED, request, paid, nullptr);
}

void CostomsRedPanelScreen::RedCallBack(float money, int golden, bool /*bIsGuide*/) {
    const PlayerGameData& player = GameDataManager::Instance().Userdata;
    // A zero amount sends no event: 0.5 yuan with 0 ingots reports `red_pack_get` alone.
    if (money > 0)
        TaAPIHelper::Track("red_pack_get", {{"change_reason", std::string("level_red_pack_add")},
                                            {"change_amount", Format("{0}", money)},
                                            {"amount_after", player.reward}});
    if (golden > 0)
        TaAPIHelper::Track("golden_get", {{"change_reason", std::string("level_red_pack_add")},
                                          {"change_amount", int32_t{golden}},
                                          {"amount_after", player.gloden}});
    CloseOnce();
    RedBagGoldAni::LoadGetTipPanel(0, money, golden);
    GetGameDataControl::Instance().UpdatePlayerData();
}

void CostomsRedPanelScreen::ExitPanel() {
    FeedAd::Remove(feedAd);
    // The panel closes before the ad is offered again. `SeeAd` can still pay, since its callback
    // holds the screen, and `RedCallBack` then finds `closed` set and skips `CloseSelf`.
    CloseOnce();
    AdPlayManger& ads = AdPlayManger::Instance();
    if (ads.GetAdIsPlayCount(exitCounter, 502)) {
        SeeAd();
        ads.SetAdData(exitCounter, 1);
        return;
    }
    // Counts this exit. With nothing stored the count reads as 1, so the first exit writes 2; an
    // exit that offers the ad sets it back to 1.
    ads.SetAdData(exitCounter, Preferences::Get().GetInt(exitCounter, 1) + 1);
    ads.SetAdIsPlay("CostomsRedOver", 102, {}, [] { AdPlayManger::Instance().LoadAndShow(interstitialAd); });
    TaAPIHelper::Track("redpack_close", {{"redpack_close", int32_t{1}}});
}

// A panel that has closed already leaves alone whatever screen is open under its name now.
void CostomsRedPanelScreen::CloseOnce() {
    if (!closed)
        CloseSelf();
}

void CostomsRedPanelScreen::OnClose() {
    closed = true;
    // Several boards may be in the scene, and one without a bag is skipped. `OnPanelClosed` also
    // turns on the object that the tap's reply had switched off.
    for (const Ref<CubeClearControl>& board : Scene::Get().FindAll<CubeClearControl>())
        if (board->costoms)
            board->costoms->OnPanelClosed();
}
