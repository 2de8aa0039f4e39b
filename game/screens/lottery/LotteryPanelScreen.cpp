/*
 * Runs the lucky wheel from the button press to the prize. A press goes through the ad step to
 * GetLotteryData, which picks a row and broadcasts it; the screen's own handler stores that draw
 * and calls StartButton. After a WeChat login attempt where needed, DrawStart sets the stop angle
 * and starts the spin routine, which hands over to a tween. When the tween ends, OnSpinEnd lights
 * the field and PlayAni pays the stored draw a second later, so lotteryData has to be set before
 * any of these later steps run.
 */
#include "game/screens/lottery/LotteryPanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/WithdrawControl.h"
#include "game/core/AudioMgr.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/screens/lottery/LotteryTipsPanelScreen.h"
#include "game/screens/reward/AcquirePanelScreen.h"
#include "game/screens/withdraw/WithDrawScedPanelScreen.h"
#include "game/screens/withdraw/WithdrawScedParam.h"

#include <stdexcept>

REGISTER_COMPONENT(LotteryPanelCtrl);
REGISTER_SCREEN(LotteryPanelScreen);

namespace {

// The prizes, in the order of the wheel's fields. The weights, ad counts and reward counts are part of the
// table's text but play no part in the draw.
constexpr std::string_view prizeTable = R"([
{"draw_id":1,"ecpm_tag":"0~100","gift_type":100,"gift_count":0,"gift_pic":"xyzp_hb","lucky_weight":2000,"luck_ad_num":"","reward_times":"","reward_text":"提现红包"},
{"draw_id":2,"ecpm_tag":"0~100","gift_type":300,"gift_count":0,"gift_pic":"xyzp_lb","lucky_weight":2000,"luck_ad_num":"","reward_times":"","reward_text":"现金礼包"},
{"draw_id":3,"ecpm_tag":"0~100","gift_type":400,"gift_count":0.3,"gift_pic":"xyzp_wxdz0.3","lucky_weight":0,"luck_ad_num":40,"reward_times":1,"reward_text":"微信到账"},
{"draw_id":4,"ecpm_tag":"0~100","gift_type":400,"gift_count":0.5,"gift_pic":"xyzp_wxdz0.5","lucky_weight":0,"luck_ad_num":"","reward_times":0,"reward_text":"微信到账"},
{"draw_id":5,"ecpm_tag":"0~100","gift_type":400,"gift_count":5,"gift_pic":"xyzp_wxdz5.0","lucky_weight":0,"luck_ad_num":"","reward_times":0,"reward_text":"微信到账"},
{"draw_id":6,"ecpm_tag":"0~100","gift_type":400,"gift_count":50,"gift_pic":"xyzp_wxdz50","lucky_weight":0,"luck_ad_num":"","reward_times":0,"reward_text":"微信到账"}
])";

// The free spin drops from 1000 to 370 degrees per second at 150 per second squared, which takes
// 4.2 seconds and covers about 2877 degrees, or eight turns. The tween then takes 2 seconds more.
constexpr float startSpeed = 1000;
constexpr float slowing = 150;
constexpr float settleSpeed = 370;
constexpr float settleSeconds = 2;
constexpr int interstitialAd = 306;
constexpr int rewardedAd = 103;

const PlayerGameData& Player() {
    return GameDataManager::Instance().Userdata;
}

void TrackLuckyPanel(const std::string& rewardGet) {
    TaAPIHelper::Track(SdkEventConst::LUCKY_PANEL, {{SdkUserConst::REWARD_GET, rewardGet}});
}

// Reports a red packet or a gold prize; both carry the same change reason, so the event name is
// what tells them apart.
void TrackGet(const std::string& event, double reward) {
    TaAPIHelper::Track(event, {{SdkUserConst::CHANGE_REASON, std::string("lucky_chance_add")},
                               {SdkUserConst::CHANGE_AMOUNT, reward},
                               {SdkUserConst::AMOUNT_AFTER, Player().reward}});
}

} // namespace

void LotteryPanelEffectHelper::RoteteTerminate() {
    Assets::Get().Instantiate(ctrl->effect_light, ctrl->effect_light_posi)->transform.SetLocalPosition(Vec3());
}

std::vector<LuckGiftDrawConfig::LuckGiftDrawInfo> LotteryPanelScreen::PrizeTable() {
    return FromJson<std::vector<LuckGiftDrawConfig::LuckGiftDrawInfo>>(Json::Parse(prizeTable));
}

void LotteryPanelScreen::OnLoadSuccessed() {
    mCtrl = View<LotteryPanelCtrl>();
    mCtrl->btn_Start->onClick.AddListener({this, &LotteryPanelScreen::StartLotteryBtnClick});
    mCtrl->Lottery_btn->onClick.AddListener({this, &LotteryPanelScreen::StartLotteryBtnClick});
    // The draw is stored before StartButton runs, because StartButton does nothing without one.
    RegisterFEvent(Game::EventManager::OnLotteryEvent.Register(Weak([this](const LotteryData& draw) {
        lotteryData = draw;
        StartButton();
    })));
    mCtrl->Exit_btn->onClick.AddListener({this, &LotteryPanelScreen::OnExit});
}

// Needs the view that OnLoadSuccessed has stored in mCtrl.
void LotteryPanelScreen::OnInit() {
    InitLotteryImage();
    lotteryPanelEffectHelper = std::make_unique<LotteryPanelEffectHelper>(mCtrl);
    lotteryPanelEffectHelper->Init();
}

void LotteryPanelScreen::OnExit() {
    CloseSelf();
    // The callback captures nothing, so it does not depend on the screen that has just been
    // closed.
    AdPlayManger::Instance().SetAdIsPlay("LotteryCount", 104, {},
                                         [] { AdPlayManger::Instance().LoadAndShow(interstitialAd); });
}

// A table longer than the wheel fills only the fields there are.
void LotteryPanelScreen::InitLotteryImage() {
    // Brings the wheel back to its unturned layout, from which the stop angles are reckoned.
    mCtrl->RollPanel->transform.SetLocalEulerAngles(Vec3());
    datalist = PrizeTable();
    for (size_t i = 0; i < datalist.size() && i < 7 && i < mCtrl->lotteryDrawItems.size(); ++i) {
        Log::Info("{0}", datalist[i].draw_id);
        mCtrl->lotteryDrawItems[i]->InitInfo(datalist[i].gift_pic, datalist[i].reward_text);
    }
}

// Both callbacks lead to GetLotteryData; the second shows the rewarded ad first and draws from
// that ad's callback.
void LotteryPanelScreen::StartLotteryBtnClick() {
    AdPlayManger::Instance().SetAdIsPlay(
        "303", 303, Weak([this] { GetLotteryData(); }),
        Weak([this] { AdPlayManger::Instance().LoadAndShow(rewardedAd, Weak([this] { GetLotteryData(); })); }));
}

// The drawn field's id is also the withdrawal that a transfer asks for: the backend pays the amount of that field,
// so the transfer is always the prize that the wheel stops on.
void LotteryPanelScreen::GetLotteryData() {
    // r has to stay within 1 to 6, since it serves as row number, field id and withdrawal id. An r
    // of 3 reads index 2, the 0.3 yuan transfer. The call to at() throws if InitLotteryImage has
    // not filled datalist yet.
    const int r = Random::Get().Range(1, 7);
    const auto& row = datalist.at(static_cast<size_t>(r - 1));
    LotteryData draw;
    draw.data.draw_id = r;
    draw.data.gift_type = row.gift_type;
    draw.data.reward = static_cast<double>(row.gift_count);
    draw.data.withdraw_id = r;
    // The spin starts from this broadcast, through the handler registered in OnLoadSuccessed, and
    // not from a direct call.
    Game::EventManager::OnLotteryEvent.BroadcastMessage(draw);
}

void LotteryPanelScreen::StartButton() {
    if (!lotteryData)
        return;
    if (SdkMain::Instance().IsWxLogined()) {
        DrawStart();
        return;
    }
    // Both outcomes of the login start the spin, so a failed login does not cost the player the
    // draw.
    WithdrawControl::Instance().WechatLogin(Weak([this] { DrawStart(); }), Weak([this] { DrawStart(); }));
}

void LotteryPanelScreen::DrawStart() {
    // Has to come before the routine starts: it sets bIsClick, without which the spin loop would
    // end at once, and the starting speed.
    InitLotteryInfo();
    spin = CoroutineMgr::Instance().StartCoroutine(EWorkType::Normal, StartLottery());
    TaAPIHelper::Track(SdkEventConst::LUCKY_BTN_CLICK,
                       {{SdkUserConst::AD_BTN, SdkMain::Instance().IsWxLogined() ? 1 : 0}});
}

// The reference points into lotteryData, which the next draw overwrites; code that opens screens
// or waits should take a copy.
const LotteryData::LotteryInfo& LotteryPanelScreen::TheDraw() const {
    if (!lotteryData)
        throw std::logic_error("the lucky wheel turns without a draw from the backend");
    return lotteryData->data;
}

void LotteryPanelScreen::InitLotteryInfo() {
    RotateSpeed = startSpeed;
    Log::Info("奖励id{0}", TheDraw().draw_id);
    // Draw 1 gives 30 degrees, draw 3 gives 150 and draw 6 gives 330.
    Angle = AngleFor(TheDraw().draw_id);
    bIsClick = true;
    // Locks the exit button too: closing in mid-spin would stop the routine in OnClose before the
    // prize is reached.
    SetButtons(false);
    AudioMgr::Instance().PlaySound("luckyDraw");
}

// Turns clockwise while slowing down, then settles on the drawn field by the whole remaining turn.
Routine LotteryPanelScreen::StartLottery() {
    while (bIsClick) {
        co_await EndOfFrame();
        const float dt = Time::Get().DeltaTime();
        // Both the slowing and the turn are scaled by the frame time, so the length of the spin
        // hardly depends on the frame rate.
        RotateSpeed -= slowing * dt;
        mCtrl->RollPanel->transform.Rotate(Vec3(0, 0, -RotateSpeed * dt));
        if (RotateSpeed <= settleSpeed) {
            // Ends the loop, so the tween is started once and Rotate no longer works against it.
            bIsClick = false;
            // Taking off 360 leaves the same resting position but a negative angle, in keeping
            // with the clockwise spin: draw 1 settles at -330 and draw 6 at -30.
            TweenLocalRotate(*mCtrl->RollPanel, Vec3(0, 0, static_cast<float>(Angle - 360)), settleSeconds,
                             RotateMode::FastBeyond360)
                .OnComplete(Weak([this] { OnSpinEnd(); }));
        }
    }
    co_await NextFrame();
}

void LotteryPanelScreen::OnSpinEnd() {
    RotateSpeed = 0;
    bIsClick = false;
    AudioMgr::Instance().PlaySound("luckyChoose");
    lotteryPanelEffectHelper->RoteteTerminate();
    // The second's delay leaves the lit field in view before the wheel closes. The callback is
    // held strongly, unlike the weak ones of the spin, so that closing the screen does not drop
    // the prize.
    Scheduler::DaleyScheduler(1, Strong([this] { PlayAni(); }));
}

// The prize is paid even when the wheel has been closed while it waited.
void LotteryPanelScreen::PlayAni() {
    // A copy, so the prize stays the same while the calls below open and close screens.
    const LotteryData::LotteryInfo draw = TheDraw();
    Log::Info("幸运转盘埋点{0}", draw.gift_type);
    GameUIManager& ui = GameUIManager::Instance();
    switch (draw.gift_type) {
    case 100:
        TrackGet(SdkEventConst::RED_PACK_GET, draw.reward);
        TrackLuckyPanel("lucky_red_pack_reward");
        ui.CloseUI("WithDrawPanelScreen");
        ui.OpenUI<AcquirePanelScreen>(std::make_shared<AcquireParam>(2, static_cast<float>(draw.reward), 0));
        break;
    case 200:
        TrackGet(SdkEventConst::GOLDEN_GET, draw.reward);
        TrackLuckyPanel("lucky_golden_reward");
        ui.CloseUI("WithDrawPanelScreen");
        // Gold is a whole number here; the cast drops any fraction.
        ui.OpenUI<AcquirePanelScreen>(std::make_shared<AcquireParam>(1, 0.f, static_cast<int>(draw.reward)));
        break;
    case 300:
        TrackLuckyPanel("lucky_redeem_chance_id");
        // Leaves the withdrawal page as it is; the tips page's own buttons decide whether it
        // closes.
        ui.OpenUI<LotteryTipsPanelScreen>(std::make_shared<LotteryTipsParam>(draw.reward));
        break;
    case 400:
        TrackLuckyPanel("lucky_wetchat_reward");
        // A failure to launch the transfer is logged and goes no further, so the buttons, the data
        // refresh and the closing below still happen.
        try {
            WithDrawStartLaunch();
        } catch (const std::exception& error) {
            Log::Error("此处发起提现 {0}", error.what());
        }
        break;
    // An unknown type pays nothing, but the wheel still closes.
    default:
        break;
    }
    SetButtons(true);
    GetGameDataControl::Instance().UpdatePlayerData();
    // The view may already be gone, as this can run after the screen has closed.
    if (mCtrl)
        CloseSelf();
}

void LotteryPanelScreen::WithDrawStartLaunch() {
    Log::Info("调用体现接口");
    const LotteryData::LotteryInfo draw = TheDraw();
    PushStartWithdrawTrack("lottry_redeem", draw.reward);
    // The callback takes the reward by value and not the screen, because PlayAni closes the wheel
    // right after this call and the answer may come later.
    WithdrawControl::Instance().wechatWithdrawa(
        draw.withdraw_id, "luck_withdraw",
        [reward = draw.reward] {
            GameUIManager::Instance().OpenUI<WithDrawScedPanelScreen>(
                std::make_shared<WithdrawScedParam>(ToText(reward) + "元", false));
            Log::Info("提现结果成功回调");
        },
        false);
}

void LotteryPanelScreen::PushStartWithdrawTrack(const std::string& sceneID, double Reward) {
    Log::Info("调用体现接口公共埋点上传");
    // The amount is sent as text with one decimal, so 0.3 becomes "0.3" and 50 becomes "50.0".
    TaAPIHelper::Track(SdkEventConst::START_WITHDRAWING, {{SdkUserConst::SCENE_ID, sceneID},
                                                          {SdkUserConst::WITHDRAWAL_METHOD, 0},
                                                          {SdkUserConst::AMOUNT, Format("{0:f1}", Reward)},
                                                          {SdkUserConst::TOTAL, Player().reward},
                                                          {"name", SdkLocalCacal::Instance().GetSdkData().nickname},
                                                          {SdkUserConst::PLATFORM_ID, 0},
                                                          {SdkUserConst::STATU, 1}});
}

void LotteryPanelScreen::SetButtons(bool interactable) {
    // PlayAni can call this after the view has gone.
    if (!mCtrl)
        return;
    for (const Ref<ButtonEx>& button : {mCtrl->Lottery_btn, mCtrl->Exit_btn, mCtrl->btn_Start})
        button->SetInteractable(interactable);
}

void LotteryPanelScreen::OnClose() {
    CoroutineMgr::Instance().StopCoroutine(EWorkType::Normal, spin);
    // The helper is made in OnInit, so it is null if the screen closes before that.
    if (lotteryPanelEffectHelper)
        lotteryPanelEffectHelper->Close();
    TaAPIHelper::Track(SdkEventConst::LUCKY_PANEL_SHOW, {{SdkUserConst::PANEL_SHOW, 1}});
}
