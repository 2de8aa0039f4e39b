#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/board/CubeClearControl.h"
#include "tests/journeys/JourneyFixture.h"

using FirstLevelJourneyTest = JourneyTest;

TEST_F(FirstLevelJourneyTest, StartsFromNothingAndPlaysTheFirstLevelByTaps) {
    skipsTutorial = true;
    Launch();
    const std::vector<Tile> board = WaitForBoard(60);
    ASSERT_EQ(board.size(), 64) << "the board is dealt once the start-up road has run";
    const int stage = GameDataManager::Instance().Userdata.stage_num;
    EXPECT_EQ(stage, 1);

    const size_t taps = ClearBoard().size();
    EXPECT_GT(taps, 0);
    const std::vector<Tile> left = Tiles();
    EXPECT_TRUE(left.empty()) << left.size() << " tiles are left after " << taps << " taps";
    EXPECT_FALSE(CubeClearControl::Instance().bRestGame);

    // The backend has taken the level: the level red packet opens with its answer to the verification, and the
    // player record that it sends next holds the next stage.
    ASSERT_TRUE(WaitUntilTappable("btn_NormalClame")) << "the level red packet opens";
    EXPECT_EQ(log.Count("The stage verification failed"), 0);
    GetGameDataControl::Instance().UpdatePlayerData();
    const auto next = [stage] { return GameDataManager::Instance().Userdata.stage_num == stage + 1; };
    EXPECT_TRUE(WaitFor(next)) << "stage " << GameDataManager::Instance().Userdata.stage_num;
    Run("quit");
}
