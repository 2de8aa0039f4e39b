/*
 * Drives the game through event handlers that `Init` subscribes. Entering the game state makes or
 * reuses the board and starts the backend requests; the start-of-game event then closes the
 * loading screen and starts a level on that board. A lost network and a failed board load lead to
 * the same dialog, whose buttons run `InItGame` and so send the game down the same road again with
 * any existing board kept. Pause and resume share `CloseTime`, from which the splash ad's
 * cool-down is judged.
 */
#include "game/core/GameManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateMachine.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/bridge/ZephRState.h"
#include "game/core/ClockTool.h"
#include "game/core/EventManager.h"
#include "game/core/Timer.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/launch/GameState.h"
#include "game/core/launch/SplashState.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/loading/LoadingPanelScreen.h"

#include <cmath>

REGISTER_COMPONENT(GameManager);

namespace {

constexpr std::string_view netLostText = "当前网络错误，请检查网络后重试";
constexpr std::string_view boardFailedText = "加载错误,请重新尝试";

/// The splash ad's position and its ad configuration; a cool-down of `noSplashAd` means never.
constexpr int splashPosition = 201;
constexpr int splashConfigId = 1;
constexpr int noSplashAd = 9999;

} // namespace

void GameManager::Init() {
    SingletonMono::Init();
    // The midnight check is made once here, so a game started earlier in the day gets no refresh
    // timer.
    UpdateData();
    Game::EventManager::OnLoadAsset.AddEventListener({this, &GameManager::OnLoadAsset});
    Game::EventManager::OnStartGame.AddEventListener({this, &GameManager::OnStartGame});
    EventManager::OnNotReachable.AddEventListener({this, &GameManager::OnNotReachable});
    EventManager::OnApplicationPause.AddEventListener({this, &GameManager::OnAppPause});
    EventManager::OnApplicationResume.AddEventListener({this, &GameManager::OnAppResume});
}

void GameManager::OnLoadAsset() {
    if (!CubeClearControl_obj) {
        // Loading is asynchronous: the backend requests wait for `OnBoardMade`, and a failure ends
        // in the restart dialog.
        VintaroHelper::Instance().InstantiateAndLoadAsync("CubeClearControl", {this, &GameManager::OnBoardMade},
                                                          {this, &GameManager::OnBoardFailed});
        return;
    }
    // After a restart the board is there already: the next start-of-game event starts a new level on it.
    GetGameDataControl::Instance().InitData();
    // `OnStartGame` skips a board whose flag is set, so the flag has to be cleared for the
    // restarted game to get its level.
    if (const Ref<CubeClearControl> board = CubeClearControl_obj->GetComponent<CubeClearControl>())
        board->bRestGame = false;
}

void GameManager::OnBoardMade(Ref<SceneObject> board) {
    // Two start-ups that overlap could each ask for a board; the second one made is not kept.
    if (CubeClearControl_obj) {
        board->Destroy();
        return;
    }
    // Stored before the backend is asked, because `OnStartGame` finds the board through this
    // field.
    CubeClearControl_obj = board;
    GetGameDataControl::Instance().InitData();
}

void GameManager::OnBoardFailed() {
    ShowBreakOffPanel(std::string(boardFailedText));
}

void GameManager::OnStartGame() {
    // Closes the loading screen even when no level is started below, as this event also follows a
    // plain refresh of the player record.
    GameUIManager::Instance().CloseUI<LoadingPanelScreen>();
    const Ref<CubeClearControl> board =
        CubeClearControl_obj ? CubeClearControl_obj->GetComponent<CubeClearControl>() : nullptr;
    if (board && !board->bRestGame) {
        Log::Info("OnStartGame");
        TaAPIHelper::Track(SdkUserConst::APP_HOMEPAGE, {{SdkUserConst::APP_HOMEPAGE, 0}});
        // The sprites are requested before the level starts on the board.
        board->LoadAssets_Sprites();
        board->StartGame();
    }
    if (const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>())
        hub->UpdateData();
}

void GameManager::OnNotReachable() {
    ShowBreakOffPanel(std::string(netLostText));
}

void GameManager::ShowBreakOffPanel(const std::string& Content) {
    GameUIManager::Instance().OpenUI<BreakOffPanelScreen>(std::make_shared<BreakOffPanelScreenParameter>(
        Content, Action<>{this, &GameManager::InItGame}, Action<>{this, &GameManager::InItGame}));
}

// A change to the current state does nothing, so a restart during the SDK login goes through the splash state,
// whose managers exist already, to a fresh login.
void GameManager::InItGame() {
    // Covers the restart until `OnStartGame` closes it again.
    GameUIManager::Instance().OpenUI<LoadingPanelScreen>();
    StateMachine& machine = StateMachine::Instance();
    const std::shared_ptr<IState>& state = machine.CurrentState();
    if (state && state->GetStateId() == ZephRState::stateId)
        machine.ChangeState<SplashState>();
    else
        machine.ChangeState<ZephRState>();
}

void GameManager::UpdateData() {
    const int seconds = MidnightDelay(Clock::Get().Now());
    // 0 means midnight is too far off, and no timer is made.
    if (seconds <= 0)
        return;
    const Ref<Timer> timer = Timer::createTimer("Timer");
    timer->startTiming(
        static_cast<float>(seconds), [] { GetGameDataControl::Instance().UpdatePlayerData(); }, nullptr, true, false,
        true);
}

int GameManager::MidnightDelay(double now) {
    const DateTime today = DateTime::FromUnixTime(now);
    // Whole seconds left until midnight. At 23:56:30 that is 210, split into 0 hours, 3 minutes
    // and 30 seconds, and 210 is returned.
    const auto remaining = static_cast<long long>(std::floor(today.NextMidnight().ToUnixTime() - now));
    const long long hours = remaining / 3600 % 24;
    const long long minutes = remaining / 60 % 60;
    const long long seconds = remaining % 60;
    // The minute test lets 5 min 59 s through: 359 seconds left returns 359, while 360 is 6
    // minutes and returns 0.
    if (hours != 0 || minutes > 5)
        return 0;
    return static_cast<int>(minutes * 60 + seconds);
}

void GameManager::OnAppPause() {
    const std::shared_ptr<IState>& state = StateMachine::Instance().CurrentState();
    // Pauses in other states leave the earlier time in place, matching the resume handler, which
    // shows the splash ad in the game state alone.
    if (state && state->GetStateId() == GameState::stateId)
        CloseTime = Clock::Get().Now();
}

void GameManager::OnAppResume() {
    const float t = ClockTool::RequireClockTime(ClockType::advise);
    Log::Info("OnAppResume:{0}", t);
    // A running `advise` clock suppresses the splash ad, whatever the state or cool-down.
    if (t > 0) {
        Log::Info("当前有激励广告播放成功等待0.5f之后播放该广告");
        return;
    }
    const std::shared_ptr<IState>& state = StateMachine::Instance().CurrentState();
    if (!state || state->GetStateId() != GameState::stateId)
        return;
    const int coolDown = AdPlayManger::Instance().GetAdCdTime(splashPosition);
    // `noSplashAd` needs its own test: after a minute away `SplashAdWaits` returns false even for
    // 9999.
    if (SplashAdWaits(Clock::Get().Now() - CloseTime, coolDown) || coolDown == noSplashAd)
        return;
    AdPlayManger::Instance().LoadAndShow(splashConfigId);
}

bool GameManager::SplashAdWaits(double away, int coolDown) {
    // Drops the fraction: 45.7 seconds away counts as 45, which waits under a cool-down of 60 but
    // not under one of 30. At 70 seconds the minute part is 1, so the result is false for any
    // cool-down.
    const auto seconds = static_cast<long long>(std::floor(away));
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60;
    return hours <= 0 && minutes <= 0 && coolDown >= seconds % 60;
}
