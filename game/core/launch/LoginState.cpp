/*
 * Brings the start-up from loading to playing: it queues seven tables, whose arrivals move the
 * loading bar from 0.4 to 0.9, and the arrival of the last, "FunctionConfig", leads to the splash
 * ad. The ad's callbacks or a timer then change to GameState, which sets the bar to 1.
 */
#include "game/core/launch/LoginState.h"

#include "engine/base/Log.h"
#include "framework/core/Scheduler.h"
#include "framework/core/StateMachine.h"
#include "framework/core/TaskQueue.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdData.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/CloudConfigData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/FreshGuideConfig.h"
#include "game/core/GeneralConfig.h"
#include "game/core/LuckGiftDrawConfig.h"
#include "game/core/backend/NetConfigTask.h"
#include "game/core/board/ClearConfigData.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/core/feature/FunctionParam.h"
#include "game/core/launch/GameState.h"
#include "game/screens/loading/LoadingPanelScreen.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"

namespace {

/// The ad counter and the position of the start-up splash ad, and its ad configuration.
const std::string splashCounter = "SpreadCount";
constexpr int splashPosition = 201;
constexpr int splashConfigId = 1;

/// How long the start-up waits for the splash ad before it goes on, in seconds.
constexpr float splashWait = 5;

template <class T>
void Queue(const std::string& table, Action<std::shared_ptr<T>> onArrival) {
    TaskQueue::Instance().PushTask(std::make_shared<NetConfigTask<T>>(table, std::move(onArrival), nullptr, false));
}

void EnterGame() {
    StateMachine::Instance().ChangeState<GameState>();
}

} // namespace

void LoginState::OnEnter(const std::shared_ptr<StateEvent>& /*data*/) {
    Queue<CloudConfigData>("CloudConfig", [](std::shared_ptr<CloudConfigData>) { SetProgress(0.4f); });
    Queue<ClearConfigData>("ClearConfig", [](std::shared_ptr<ClearConfigData>) { SetProgress(0.5f); });
    Queue<LuckGiftDrawConfig>("LuckGiftDraw", [](std::shared_ptr<LuckGiftDrawConfig>) {
        Log::Info("LuckGiftDrawConfig转盘配置表");
        SetProgress(0.6f);
    });
    Queue<FreshGuideConfig>("FreshGuideConfig", [](std::shared_ptr<FreshGuideConfig> table) {
        // A missing table is passed over, but the bar still moves on.
        if (table)
            GuideAndFunctionManger::Instance().SetGuideConfig(*table);
        SetProgress(0.7f);
    });
    Queue<ClearRewardConfig>("ClearRewardConfig", [](std::shared_ptr<ClearRewardConfig>) { SetProgress(0.8f); });
    // This table has no step of its own on the bar; its arrival is only logged.
    Queue<GeneralConfig>("GeneralConfig", [](std::shared_ptr<GeneralConfig> table) {
        Log::Info("通用配置表:{0}", table ? table->data.GeneralConfig.size() : 0);
    });
    // Pushed last, because its arrival starts the ad and so the way into the game. That happens
    // even without a table, or the start-up would stop here; the rows are handed over first, so
    // they are in place by then.
    Queue<FunctionrData>("FunctionConfig", [](std::shared_ptr<FunctionrData> table) {
        if (table)
            FunctionOpenControl::Instance().SetFunctionData(*table);
        SetProgress(0.9f);
        PlaySplashAd();
    });
}

void LoginState::PlaySplashAd() {
    Log::Info("播放开屏广告");
    SdkLocalCacal& cache = SdkLocalCacal::Instance();
    AdData adData = cache.GetAnyData<AdData>(ADHandler::ADTAB);
    const auto play = [] {
        // The timer starts before the ad is asked for, so an ad that never reports back cannot
        // hold up the start.
        Scheduler::DaleyScheduler(splashWait, EnterGame);
        AdPlayManger::Instance().LoadAndShow(splashConfigId, {}, EnterGame, {}, EnterGame);
    };
    // Two ways on are handed over, straight into the game or through `play`, and both end in
    // EnterGame.
    AdPlayManger::Instance().SetAdIsPlay(splashCounter, splashPosition, EnterGame, play);
    // The field serves as a flag: 0 in the stored data sends the event, and the 1 saved below
    // keeps later starts from sending it again while that data lasts.
    if (adData.splashAdId == 0) {
        TaAPIHelper::Track(SdkUserConst::FIRST_FINISH_LOADING, {{SdkUserConst::FIRST_FINISH_LOADING, 1}});
        adData.splashAdId = 1;
    }
    cache.SetAnyData(ADHandler::ADTAB, adData);
}

void LoginState::SetProgress(float value) {
    // Does nothing when the loading screen is not there, so callers such as GameState need no test
    // of their own.
    if (const auto loading = GameUIManager::Instance().GetUI<LoadingPanelScreen>())
        loading->SetProgress(value);
}
