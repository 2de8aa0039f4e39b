/*
 * Runs the task-reward pop-up: a feed ad while it is open, and a rewarded ad once the player
 * claims. The claim starts the rewarded ad and closes the pop-up straight away, so the ad's
 * outcome travels only through the caller's callback. The feed ad is closed either by OnClose or,
 * when it arrives late, by its own callbacks.
 */
#include "game/screens/reward/RedpackRewardPanelScreen.h"

#include "engine/base/Log.h"
#include "framework/core/Scheduler.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/backend/GetGameDataControl.h"

REGISTER_COMPONENT(RedpackRewardPanelCtrl);
REGISTER_SCREEN(RedpackRewardPanelScreen);

namespace {

constexpr int feedAd = 202;

void CloseFeed() {
    AdPlayManger::Instance().CloseReedAd(feedAd);
}

} // namespace

void RedpackRewardPanelScreen::OnLoadSuccessed() {
    mCtrl = View<RedpackRewardPanelCtrl>();
    mPara = Param<RedpackRewardPanelPara>();
    RegisterScreenClose(mCtrl->btn_exit);
    mCtrl->btn_reward->onClick.AddListener({this, &RedpackRewardPanelScreen::OnReward});
}

void RedpackRewardPanelScreen::OnInit() {
    mCtrl->btn_exit->Object().SetActive(false);
    const Ref<SceneObject> exit = &mCtrl->btn_exit->Object();
    // The callback captures the exit's object and not the screen, since the player may claim and
    // close the pop-up within the three seconds.
    Scheduler::DaleyScheduler(exitDelay, [exit] {
        if (exit)
            exit->SetActive(true);
    });
    if (mPara->reward_PanelType == Reward_PanelType::dailyTaskPanel) {
        const SdkProperties task{{"level_task_id", int32_t{mPara->id}}};
        TaAPIHelper::Track(SdkEventConst::LEVEL_TASK_REWARD_SHOW, task);
        TaAPIHelper::Track(SdkEventConst::LEVEL_TASK_REWARD_CLICK, task);
    }
    LoadFeed();
}

// A feed ad that loads or shows after the pop-up has closed is closed at once.
void RedpackRewardPanelScreen::LoadFeed() {
    // Both callbacks carry a copy of the lifetime, because loading and showing each take time and
    // the pop-up can close during either.
    const Lifetime life = Life();
    AdPlayManger::Instance().LoadAd(feedAd, [life] {
        if (!life.IsAlive()) {
            CloseFeed();
            return;
        }
        AdPlayManger::Instance().ShowAd(feedAd, 0, {}, [life] {
            if (!life.IsAlive())
                CloseFeed();
        });
    });
}

// The pop-up closes before the ad reports, so the outcome goes to the caller alone.
void RedpackRewardPanelScreen::OnReward() {
    if (mPara->reward_PanelType == Reward_PanelType::dailyTaskPanel)
        buryPoint.daily_task_reward(mPara->id, mPara->money);
    // The callback is copied out of the parameter so that the ad's handlers hold it themselves and
    // never reach back into the closed screen. It may be empty, hence the test before each call.
    const Action<bool> done = mPara->actionCB;
    AdPlayManger::Instance().LoadAndShow(
        mPara->adID,
        [done] {
            if (done)
                done(true);
            Log::Info("get reward--ad success");
        },
        [done] {
            if (done)
                done(false);
            Log::Info("get reward--ad fail");
        });
    Log::Info("watch Advise");
    CloseSelf();
}

void RedpackRewardPanelScreen::OnClose() {
    GetGameDataControl::Instance().UpdatePlayerData();
    // This covers a feed ad that is already up; LoadFeed handles one that arrives afterwards.
    CloseFeed();
}
