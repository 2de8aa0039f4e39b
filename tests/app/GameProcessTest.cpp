#include "app/GameProcess.h"

#include "engine/net/HttpsClient.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

/// The whole game from an empty data folder, on a stepped engine, against the local backend that it starts.
class GameProcessTest : public testing::Test {
protected:
    GameProcessTest() {
        StartOptions options;
        options.dataFolder = folder / "data";
        options.isWindowed = false;
        options.now = 1894708800;
        game.emplace(options);
    }

    /// Steps the start-up, a second at a time, confirming the account's simulated real-name check on the way,
    /// until the refresh of the player record has started the game.
    void StartGame() {
        Game::EventManager::OnStartGame.AddEventListener(Action<>([this] { ++startedGames; }));
        for (int second = 0; second < 60 && startedGames == 0; ++second) {
            for (const Ref<Button>& button : Scene::Get().FindAll<Button>())
                if (button->Object().name == "btn_SandboxConfirm" && button->Object().ActiveInHierarchy())
                    button->Press();
            game->GetEngine().RunFor(1);
        }
        ASSERT_GT(startedGames, 0) << "the start-up did not reach the start of the game";
    }

    LogWatch log;
    TemporaryFolder folder;
    std::optional<GameProcess> game;
    int startedGames = 0;
};

} // namespace

TEST_F(GameProcessTest, TheGameLogsInLoadsEveryTableAndStartsFromARefresh) {
    StartGame();
    ASSERT_TRUE(game->Sandbox());
    const GameDataManager& data = GameDataManager::Instance();
    for (const char* table : {"ad_config", "CloudConfig", "ClearConfig", "LuckGiftDraw", "ClearRewardConfig",
                              "GeneralConfig", "FunctionConfig"})
        EXPECT_TRUE(data.configDic.contains(table)) << table;
    // The lottery steps are fetched afresh by every refresh and never cached.
    EXPECT_GE(log.Count(R"("data":{"LuckGiftConfig":[)"), 1);
    EXPECT_FALSE(data.configDic.contains("LuckGiftConfig"));
    game->GetEngine().RunFor(5);
    EXPECT_TRUE(data.configDic.contains("FreshGuideConfig"));
    // The record is the backend's, for the account that the SDK logged in.
    EXPECT_EQ(data.Userdata.uid, 1000001);
    EXPECT_EQ(data.Userdata.stage_num, 1);
    EXPECT_EQ(log.Count("The sandbox backend refused"), 0);
}

TEST_F(GameProcessTest, QuittingWithARequestInFlightDropsItAndStopsTheBackend) {
    StartGame();
    GetGameDataControl::Instance().UpdatePlayerData();
    ASSERT_GT(HttpsClient::Get().InFlightCount(), 0u);
    const int refreshes = startedGames;
    game.reset();
    // The answer never reaches a game that has gone, and the backend stopped once.
    EXPECT_EQ(startedGames, refreshes);
    EXPECT_EQ(log.Count("The sandbox backend has stopped"), 1);
}
