/*
 * Checks how GameManager answers the game's events: making the board, starting a level, losing the
 * network and pausing. The tests broadcast the events as the game would, run frames where the
 * outcome needs them, then read the manager, the open screens and the state machine. The pure
 * calculations for midnight, screen fit and splash ads are tested without an engine.
 */
#include "game/core/GameManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateMachine.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/launch/GameState.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "game/screens/loading/LoadingPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class GameManagerTest : public ScreenTest<> {
protected:
    /// Makes the board as the game state's event does, and lets it arrive.
    Ref<CubeClearControl> MakeBoard() {
        Game::EventManager::OnLoadAsset.BroadcastMessage();
        RunFrames(2);
        // Null when no board was made, so callers assert on the result before they use it.
        return game.CubeClearControl_obj ? game.CubeClearControl_obj->GetComponent<CubeClearControl>() : nullptr;
    }

    GameManager& game = GameManager::Instance();
};

double Local(int year, int month, int day, int hour, int minute, int second) {
    return DateTime{year, month, day, hour, minute, second}.ToUnixTime();
}

} // namespace

TEST(GameManagerMidnightTest, RefreshesOnlyWithinSixMinutesOfMidnight) {
    struct Case {
        int hour, minute, second;
        int delay;
    };
    // The delay is the number of seconds left to midnight, or 0 for no refresh. 23:57:30 leaves
    // 150. The limit itself is outside: 23:54:00 leaves 360 and gives 0, while one second later
    // gives 359.
    const Case cases[] = {{23, 57, 30, 150}, {23, 53, 59, 0}, {23, 54, 0, 0},
                          {23, 54, 1, 359},  {23, 59, 59, 1}, {12, 0, 0, 0}};
    for (const Case& test : cases)
        EXPECT_EQ(GameManager::MidnightDelay(Local(2030, 1, 15, test.hour, test.minute, test.second)), test.delay)
            << test.hour << ":" << test.minute << ":" << test.second;
}

TEST(GameStateFitTest, WidensTheViewOfNarrowScreensOnly) {
    // A 720 by 1600 screen has a ratio of 0.45, below the limit of 0.46182266, so a size of 5
    // grows to about 5.13. The ratios 0.522 and 0.5625 lie above the limit and leave the size
    // alone.
    EXPECT_NEAR(GameState::FittedSize(5, 720.0f / 1600), 5 * 0.46182266f / 0.45f, 1e-5f);
    EXPECT_EQ(GameState::FittedSize(5, 0.522f), 5);
    EXPECT_EQ(GameState::FittedSize(5, 1080.0f / 1920), 5);
}

TEST_F(GameManagerTest, MakesTheBoardOnceAndStartsALevelOnlyWhenNoneRuns) {
    const Ref<CubeClearControl> board = MakeBoard();
    ASSERT_TRUE(board);
    // Opened only so that the start has a loading panel to close.
    manager.OpenUI<LoadingPanelScreen>();
    Game::EventManager::OnStartGame.BroadcastMessage();
    EXPECT_FALSE(manager.IsHasUI<LoadingPanelScreen>());
    // bRestGame is the mark of a running level: a start sets it and is ignored while it is set,
    // and loading again clears it without replacing the board.
    EXPECT_TRUE(board->bRestGame);
    EXPECT_EQ(log.Count("OnStartGame"), 1);
    Game::EventManager::OnStartGame.BroadcastMessage();
    EXPECT_EQ(log.Count("OnStartGame"), 1) << "a second start while the level runs starts nothing";

    // A restart finds the board and lets the next start-of-game event start a new level on it.
    Game::EventManager::OnLoadAsset.BroadcastMessage();
    Game::EventManager::OnLoadAsset.BroadcastMessage();
    RunFrames(2);
    EXPECT_EQ(game.CubeClearControl_obj->GetComponent<CubeClearControl>(), board);
    EXPECT_FALSE(board->bRestGame);
    log.TakeErrors("连接失败");
}

TEST_F(GameManagerTest, ALostNetworkAsksForARestartFromTheSdkLogin) {
    // The event comes twice, as it may while the network stays away; the second must not disturb
    // the dialog of the first.
    EventManager::OnNotReachable.BroadcastMessage();
    EventManager::OnNotReachable.BroadcastMessage();
    RunFrames(30);
    const auto dialog = manager.GetUI<BreakOffPanelScreen>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->View<BreakOffPanelCtrl>()->Txt_Tips->text, "当前网络错误，请检查网络后重试");
    game.InItGame();
    EXPECT_TRUE(manager.IsHasUI<LoadingPanelScreen>());
    ASSERT_TRUE(StateMachine::Instance().CurrentState());
    EXPECT_EQ(StateMachine::Instance().CurrentState()->GetStateId(), 100);
    // A restart while the SDK login runs starts a fresh login.
    game.InItGame();
    EXPECT_EQ(StateMachine::Instance().CurrentState()->GetStateId(), 100);
    // The state before the login is 0 and not 100: the second restart left the running login
    // through another state, which lets the same state be entered afresh.
    EXPECT_EQ(StateMachine::Instance().PreviousState()->GetStateId(), 0);
    // No account SDK answers here: the login waits.
    log.TakeErrors("there is no Java class");
}

TEST_F(GameManagerTest, APauseInTheGameStateIsTheOneThatCounts) {
    EventManager::OnApplicationPause.BroadcastMessage();
    EXPECT_EQ(game.CloseTime, 0) << "no pause outside the game state";
    StateMachine::Instance().ChangeState<GameState>();
    // Read before the broadcast; no frame runs in between, so the stored time can be compared
    // exactly.
    const double paused = Clock::Get().Now();
    EventManager::OnApplicationPause.BroadcastMessage();
    EXPECT_EQ(game.CloseTime, paused);
    log.TakeErrors("连接失败");
}

TEST(GameManagerResumeTest, TheSplashAdWaitsOnlyWithinItsCoolDown) {
    // 40 seconds away lies within a cool-down of 60, but not within one of 30.
    EXPECT_TRUE(GameManager::SplashAdWaits(40, 60));
    EXPECT_FALSE(GameManager::SplashAdWaits(40, 30));
    EXPECT_FALSE(GameManager::SplashAdWaits(70, 9999)) << "a minute away always asks, unless the cool-down is 9999";
    // A day and ten seconds counts as ten seconds, which is less than 60.
    EXPECT_TRUE(GameManager::SplashAdWaits(86400 + 10, 60)) << "days are not looked at";
}
