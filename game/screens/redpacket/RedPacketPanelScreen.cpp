/*
 * Pays out a finished level in one of two ways, picked in `OnInit`. The local way adds an amount
 * drawn by the panel to the balance and closes. The server way fills the labels from the
 * parameter, may run ads, and sends its claims through `RedpacketDataUpdate`, whose granted reply
 * refreshes the player record, tracks, plays the reward and closes. `isClaimed` locks the local
 * way and `isPosting` the server way, so taps and ad callbacks cannot start a second claim while
 * one is under way.
 */
#include "game/screens/redpacket/RedPacketPanelScreen.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdManagerNative.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/ZephRNative.h"
#include "game/core/AudioMgr.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameGlobeData.h"
#include "game/core/StringTools.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/backend/PassGate.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/tools/UITools.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"

REGISTER_COMPONENT(RedPacketPanelCtrl);
REGISTER_SCREEN(RedPacketPanelScreen);

namespace {

constexpr int feedAd = 201;
constexpr int rewardedAd = 101;
constexpr int interstitialAd = 301;
constexpr float secondsPerDay = 86400;

void SetLabel(const Ref<Button>& button, const std::string& text) {
    if (const Ref<Text> label = button->Object().GetComponentInChildren<Text>())
        label->text = text;
}

int AdData(int position) {
    return AdPlayManger::Instance().GetAdData(position);
}

const PlayerGameData& Player() {
    return GameDataManager::Instance().Userdata;
}

bool IsGuideStep201() {
    return GuideAndFunctionManger::Instance().guideStage == GuideStage::Step201;
}

} // namespace

RedPacketPanelScreen::RedPacketPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("RedPacketPanel", std::move(param)), redPacketReward(Random::Get().Range(20.0f, 50.0f)) {}

void RedPacketPanelScreen::OnLoadSuccessed() {
    mCtrl = View<RedPacketPanelCtrl>();
    mParam = Param<RedPacketParam>();
    mCtrl->btn_ADClame->onClick.AddListener({this, &RedPacketPanelScreen::OnADClame});
    mCtrl->btn_NormalClame->onClick.AddListener({this, &RedPacketPanelScreen::OnNormalClame});
}

void RedPacketPanelScreen::OnInit() {
    // One draw feeds both labels and both claims: 20.5 shows as 41.00 doubled and 20.50 plain, and
    // `OnADClame` and `OnNormalClame` pay from the same field.
    const float r = redPacketReward;
    mCtrl->txt_RewardAmount->text = Format("{0:f2}{1}", 2 * r, StringTools::Size("元", 55));
    SetLabel(mCtrl->btn_NormalClame, Format("只领取{0:f2}元", r));

    // The guide of step 201 points at the server claim, which is the only way that step can end.
    const bool isServer = mCtrl->isServerClame || IsGuideStep201();
    mCtrl->obj_Local->SetActive(!isServer);
    mCtrl->obj_Server->SetActive(isServer);
    if (!isServer)
        return;
    mCtrl->Lottery_btn->onClick.AddListener({this, &RedPacketPanelScreen::SeeAd});
    mCtrl->Next_btn->onClick.AddListener({this, &RedPacketPanelScreen::AdNextPlay});
    SetGuideStage();
}

void RedPacketPanelScreen::OnADClame() {
    Log::Info("{0}", 2 * redPacketReward);
    Claim(2 * redPacketReward);
}

void RedPacketPanelScreen::OnNormalClame() {
    Claim(redPacketReward);
}

// The panel closes a frame later, so the first claim locks out any further tap.
void RedPacketPanelScreen::Claim(float amount) {
    if (isClosing || isClaimed)
        return;
    // Set before the broadcast and the stage change, so that a tap or a call back into this method
    // meanwhile is turned away.
    isClaimed = true;
    EventManagerEx::OnShowRewards_RedPack.BroadcastMessage(amount);
    GameGlobeData::Instance().currencyData.ChangeValue(static_cast<double>(amount));
    // An older board with a map moves on to its next level; without one the player record is
    // refreshed.
    if (EliminateGameMgr::HasOldBoardMap()) {
        EliminateGameMgr::Instance().NextStage();
    } else {
        GetGameDataControl::Instance().UpdatePlayerData();
    }
    CloseSelf();
}

void RedPacketPanelScreen::SetGuideStage() {
    AudioMgr::Instance().PlaySound("levelCompete");
    mCtrl->GoldTips_obj->SetActive(FunctionOpenControl::Instance().GetGoldStage());
    SetLabel(mCtrl->Next_btn, Format("只领取{0}元", mParam->actual_reward));
    mCtrl->Red_txt->text = Format("{0}元", mParam->reward);
    // Hidden before `GuideStep` runs, which shows it after 3 s outside step 201. During that step
    // it stays hidden, leaving the doubled claim as the only one on offer.
    mCtrl->Next_btn->Object().SetActive(false);
    GuideStep(IsGuideStep201());

    const PlayerGameData& player = Player();
    // Up to stage 5 the hint gives the levels still to go; from stage 6 it congratulates and the
    // countdown label is hidden.
    if (player.stage_num < 6) {
        mCtrl->Tips_txt->text = "还剩" + std::to_string(player.LevelsLeftTo(player.NextStage_num)) + "关可提现";
    } else {
        mCtrl->Tips_txt->text = "恭喜获得奖励";
        mCtrl->Time_txt->Object().SetActive(false);
    }
    CheckGuideTime(mParam->create_time);

    AdPlayManger::Instance().SetAdIsPlay("StageInfoCount", 301, {}, Weak([this] { ShowFeed(); }));
}

void RedPacketPanelScreen::ShowFeed() {
    Log::Info("云控信息流开启");
    // A feed ad that loads or shows after the panel has closed is closed at once.
    const Lifetime life = Life();
    // Captures nothing, so it can run after the panel is gone. The panel may close while the ad
    // loads or while it is coming up, and the two checks of `life` cover both moments.
    const auto close = [] { AdPlayManger::Instance().CloseReedAd(feedAd); };
    AdPlayManger::Instance().LoadAd(feedAd, [life, close] {
        if (!life.IsAlive()) {
            close();
            return;
        }
        const auto shown = [life, close] {
            if (!life.IsAlive())
                close();
        };
        AdPlayManger::Instance().ShowAd(feedAd, 0, {}, shown, {}, close);
    });
}

void RedPacketPanelScreen::GuideStep(bool bGuide) {
    // The children are reached by position, so the button's template must keep at least three in
    // this order.
    const Ref<SceneObject> lottery = &mCtrl->Lottery_btn->Object();
    if (bGuide) {
        GuidePanelScreen::PointFingerOpening(lottery);
        lottery->Child(1)->SetActive(false);
        lottery->Child(2)->transform.SetAnchoredPosition(Vec2(0, 0));
        return;
    }
    lottery->Child(2)->transform.SetSizeDelta(Vec2(55, 8));
    lottery->Child(1)->SetActive(true);
    const Ref<Button> next = mCtrl->Next_btn;
    Scheduler::DaleyScheduler(3, [next] {
        if (next)
            next->Object().SetActive(true);
    });
}

void RedPacketPanelScreen::SeeAd() {
    if (IsGuideStep201()) {
        RedetDataUpLoding(true);
        TaAPIHelper::Track("freshman_step_2", {{"freshman_sop", int32_t{0}}});
        GuideAndFunctionManger::Instance().CompleteGuideStep(201);
        if (const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>())
            guide->StopAni();
        return;
    }
    if (IsDoubleClick())
        return;
    // Held strongly, so an ad watched to its end still posts the claim when the panel has closed
    // meanwhile.
    AdPlayManger::Instance().LoadAndShow(rewardedAd, Strong([this] { RedpacketDataUpdate(true); }));
}

bool RedPacketPanelScreen::IsDoubleClick() {
    const auto now = static_cast<float>(Clock::Get().RealTime());
    // A negative `clickTime` means no tap yet. Refused taps do not move the mark: after an
    // accepted tap at 10.0 s, one at 10.6 is refused and one at 11.2 passes, being 1.2 s after the
    // accepted one.
    if (mCtrl->clickTime >= 0 && now - mCtrl->clickTime < 1)
        return true;
    mCtrl->clickTime = now;
    return false;
}

void RedPacketPanelScreen::AdNextPlay() {
    // The two limits compare differently: 402 is met from the limit itself, 401 only above it.
    // With 5 for position 402 and 3 for position 401, and `GetInterstitialAdPlayInfo` false, stage
    // 4 skips the rewarded ad and reaches `PlayInterstitialAd`, while stage 3 goes straight to the
    // plain claim.
    const int stage = Player().stage_num;
    Log::Info("关卡数：{0}", stage);
    Log::Info("插屏开始弹出关卡数：{0}", AdData(401));
    Log::Info("激励开始弹出关卡数{0}", AdData(402));
    AdPlayManger& ads = AdPlayManger::Instance();
    if (stage >= AdData(402)) {
        if (ads.GetAdIsPlayCount("RedpacketAd", 501)) {
            SeeAd();
            Log::Info("SeeAd:");
            ads.SetAdData("RedpacketAd", 1);
            return;
        }
        ads.SetAdData("RedpacketAd", Preferences::Get().GetInt("RedpacketAd", 1) + 1);
    }
    Log::Info("GetInterstitialAdPlayInfo:");
    if (ads.GetInterstitialAdPlayInfo()) {
        ads.LoadAndShow(interstitialAd);
    } else if (AdData(401) < stage) {
        PlayInterstitialAd();
        // `PlayInterstitialAd` posts the claim itself, so the post at the end is skipped. The
        // branch above only starts its ad and lets the claim go out at once.
        return;
    }
    RedetDataUpLoding(false);
}

void RedPacketPanelScreen::PlayInterstitialAd() {
    if (IsDoubleClick())
        return;
    // Both callbacks post the plain claim, so it goes out whichever one runs; the second also
    // starts the interstitial ad.
    AdPlayManger::Instance().SetAdIsPlay("Stage_OverCount", 101, Strong([this] { RedetDataUpLoding(false); }),
                                         Strong([this] {
                                             RedetDataUpLoding(false);
                                             AdPlayManger::Instance().LoadAndShow(interstitialAd);
                                         }));
}

void RedPacketPanelScreen::RedetDataUpLoding(bool bSeeAd) {
    Log::Info("bSeeAd:{0}", bSeeAd);
    RedpacketDataUpdate(bSeeAd);
    AdPlayManger::Instance().CloseReedAd(feedAd);
}

// One claim is in flight at a time, so that a second tap cannot be paid twice; a refused one may be sent again.
void RedPacketPanelScreen::RedpacketDataUpdate(bool bSeeAd) {
    if (isPosting)
        return;
    // Only a refused reply or a failed request clears this. After a granted claim it stays set, so
    // this panel posts no further one.
    isPosting = true;
    const std::string& userId = GameDataManager::Instance().userInfo.UserID;
    PassGate gate;
    // An id that is not a number leaves `gate.uid` at its default and the claim still goes out; a
    // product id that is not a number becomes 0.
    if (const std::optional<int> uid = ParseInt(userId))
        gate.uid = *uid;
    else
        Log::Warning("The user id '{0}' is not a number; the claim is sent without it", userId);
    const std::string productId = SdkMain::Instance().sdkConfig.product_id;
    gate.product_id = ParseInt(productId).value_or(0);
    gate.stage_num = Player().stage_num;
    gate.acc_source = Player().acc_source;
    gate.is_excitation = bSeeAd;
    gate.st = EncryptionData().ToString();

    Action<const RedpacketLevelData&> onReply = Strong([this, bSeeAd](const RedpacketLevelData& reply) {
        if (!reply.IsGranted()) {
            Log::Warning("The level red packet's claim was refused with status {0}", reply.status);
            isPosting = false;
            return;
        }
        Log::Info("调用通关");
        GetGameDataControl::Instance().UpdatePlayerData();
        UpLoadingTrack(reply, bSeeAd);
        UpdateData(reply.data->money, bSeeAd, reply.data->gloden);
        GameDataManager::Instance().functionStage.bSurprised = false;
    });
    const Action<const std::string&> onFail = Strong([this](const std::string&) { isPosting = false; });
    NetTool::PostAsync<PassGate, RedpacketLevelData>(NetToolConst::GETLEVELDATA, gate, onReply, onFail);
}

void RedPacketPanelScreen::UpLoadingTrack(const RedpacketLevelData& reply, bool bSeeAd) {
    ZephRNative::Instance().pass();
    const int stage = Player().stage_num;
    // `s` is one below the current stage. At stage 4 it is 3, giving `user_first_level_pass_3`,
    // while `level_pass_reward` still reports 4. From stage 7 (`s` above 5) that first event is no
    // longer sent and the stored `ecpm` is set to 0 instead.
    const int s = stage - 1;
    if (s > 5) {
        SdkLocalCacal& cache = SdkLocalCacal::Instance();
        SdkDataSet data = cache.GetSdkData();
        data.ecpm = 0;
        cache.SetSdkData(data);
    } else {
        TaAPIHelper::Track("user_first_level_pass_" + std::to_string(s),
                           {{std::string(SdkLocalCacal::sdkLocalKey), int32_t{0}}});
    }
    const int32_t shown = reply.data ? reply.data->red_pack_count_show : 0;
    TaAPIHelper::Track(
        "level_pass_reward",
        {{"level_id", static_cast<int32_t>(stage)}, {"ad_show", shown}, {"ad_get", ToText(Player().reward)}});
    if (bSeeAd)
        TaAPIHelper::Track("level_pass_watch", {{"btn_click", static_cast<int32_t>(s)}});
    else
        TaAPIHelper::Track("level_pass_next", {{"next_click", static_cast<int32_t>(s)}});
}

void RedPacketPanelScreen::UpdateData(float money, bool bIsSee, int golden) {
    if (!isClosing)
        CloseSelf();
    if (const std::optional<std::string> placement = AdPlayManger::Instance().GetAdConfigInfoId(feedAd))
        AdManagerNative::Instance().RemveFeedView(*placement);
    const auto gain = [](std::string reason, JavaValue amount, JavaValue after) {
        return SdkProperties{{"change_reason", std::move(reason)},
                             {"change_amount", std::move(amount)},
                             {"amount_after", std::move(after)}};
    };
    // The plain claim pays money only: `golden` plays no part in its animation or events.
    if (!bIsSee) {
        TaAPIHelper::Track("red_pack_get", gain("level_pass_add", ToText(money), Player().reward));
        RedBagGoldAni::Instance().PlayRedAni(money);
        return;
    }
    RedBagGoldAni::Instance().PlayRedGoldAni(money, golden);
    if (money > 0)
        TaAPIHelper::Track("red_pack_get", gain("ad_level_red_pack_add", ToText(money), Player().reward));
    if (golden >= 1)
        TaAPIHelper::Track("golden_get", gain("ad_level_red_pack_add", static_cast<int32_t>(golden),
                                              static_cast<int32_t>(Player().gloden)));
}

void RedPacketPanelScreen::CheckGuideTime(int create_time) {
    const double elapsed = Clock::Get().Now() - create_time;
    // A packet made 3600 s ago leaves 82800 s to count down. One that is 86400 s old or older, as
    // with the default `create_time` of 0, clears the label.
    if (elapsed < secondsPerDay) {
        mCtrl->nTime = static_cast<float>(secondsPerDay - elapsed);
        mCtrl->StartRoutine(Weak(Timeer()));
    } else {
        mCtrl->Time_txt->text.clear();
    }
}

// Counts by frame times and does not read the clock again. The wait comes first, so the label gets
// its first text one frame after the start.
Routine RedPacketPanelScreen::Timeer() {
    while (mCtrl->nTime > 0) {
        co_await NextFrame();
        mCtrl->nTime -= Time::Get().DeltaTime();
        mCtrl->Time_txt->text = UITools::FormatTime(mCtrl->nTime);
    }
}
