#include "game/core/launch/LoginState.h"

#include "engine/assets/Assets.h"
#include "engine/text/Text.h"
#include "framework/core/StateMachine.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/launch/GameState.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/loading/LoadingPanelScreen.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/core/backend/GameBackendTest.h"

#include <gmock/gmock.h>

namespace {

/// The state after the SDK login, against the sandbox's tables, with the loading screen open.
class LoginStateTest : public GameBackendTest {
protected:
    LoginStateTest() { ui.OpenUI<LoadingPanelScreen>(); }

    /// Notes the loading bar's text when it has changed.
    void NoteBar() {
        const auto loading = ui.GetUI<LoadingPanelScreen>();
        const Ref<LoadingPanelCtrl> view = loading ? loading->View<LoadingPanelCtrl>() : nullptr;
        if (view && (bar.empty() || bar.back() != view->Login_txt->text))
            bar.push_back(view->Login_txt->text);
    }

    std::vector<std::string> Tracked(const std::string& name) const {
        std::vector<std::string> found;
        for (const FakeSdk::Event& event : sdk->Events())
            if (event.name == name)
                found.push_back(event.properties);
        return found;
    }

    Ref<SceneObject> root = Assets::Get().Instantiate("framework/UIRoot");
    GameUIManager& ui = GameUIManager::Instance();
    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::vector<std::string> bar;
};

} // namespace

TEST_F(LoginStateTest, FetchesThePlayTablesInOrderMovingTheBarAndThenEntersTheGame) {
    NoteBar();
    StateMachine::InitState<LoginState>();
    RunQueue([this] { NoteBar(); });

    // The sandbox's cloud table lets the splash ad through; with no ad service to show it, the game state follows
    // 5 s later.
    const StateMachine& machine = StateMachine::Instance();
    ASSERT_TRUE(machine.CurrentState());
    EXPECT_EQ(machine.CurrentState()->GetStateId(), LoginState::stateId);
    engine.RunFor(4.8);
    EXPECT_EQ(machine.CurrentState()->GetStateId(), LoginState::stateId);
    engine.RunFor(0.4);
    EXPECT_EQ(machine.CurrentState()->GetStateId(), GameState::stateId);
    EXPECT_TRUE(ui.GetUI<MainPanelScreen>());
    NoteBar();

    // "GeneralConfig" arrives between 80% and 90% and leaves the bar where it is; the game state fills it.
    EXPECT_THAT(bar, testing::ElementsAre("0%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"));
    for (const char* table : {"CloudConfig", "ClearConfig", "LuckGiftDraw", "FreshGuideConfig", "ClearRewardConfig",
                              "GeneralConfig", "FunctionConfig"})
        EXPECT_TRUE(GameDataManager::Instance().configDic.contains(table)) << table;
    EXPECT_EQ(log.Count("LuckGiftDrawConfig转盘配置表"), 1);
    EXPECT_EQ(log.Count("通用配置表:"), 1);
    EXPECT_EQ(log.Count("播放开屏广告"), 1);
}

TEST_F(LoginStateTest, OnlyTheFirstSplashAdStepReportsTheFirstFinishedLoading) {
    LoginState::PlaySplashAd();
    LoginState::PlaySplashAd();
    RunFrames(2);
    EXPECT_THAT(Tracked("first_finish_loading"), testing::ElementsAre(R"({"first_finish_loading":1})"));
}
