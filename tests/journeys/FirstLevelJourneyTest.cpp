#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/board/CubeClearControl.h"
#include "tests/journeys/JourneyFixture.h"

using FirstLevelJourneyTest = JourneyTest;

TEST_F(FirstLevelJourneyTest, StartsFromNothingAndPlaysTheFirstLevelByTaps) {
    Launch();
    const std::vector<Tile> board = WaitForBoard(60);
    ASSERT_EQ(board.size(), 64) << "the board is dealt once the start-up road has run";
    const int stage = GameDataManager::Instance().Userdata.stage_num;
    EXPECT_EQ(stage, 1);

    const int taps = ClearBoard();
    EXPECT_GT(taps, 0);
    const std::vector<Tile> left = Tiles();
    EXPECT_TRUE(left.empty()) << left.size() << " tiles are left after " << taps << " taps";
    EXPECT_FALSE(CubeClearControl::Instance().bRestGame);
    Run("wait 1");

    // The backend has taken the level.
    EXPECT_EQ(log.Count("The stage verification failed"), 0);
    GetGameDataControl::Instance().UpdatePlayerData();
    Run("wait 2");
    EXPECT_EQ(GameDataManager::Instance().Userdata.stage_num, stage + 1);
    Run("quit");
}

TEST_F(FirstLevelJourneyTest, ANetworkLostDuringALevelRestartsIntoOnePlayableBoardEachTime) {
    Launch();
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    const CubeClearControl* board = &CubeClearControl::Instance();
    // The loading screen is still closing when the board has been dealt.
    Run("wait 3");
    const int listeners = Listeners();

    // The device loses the network in the middle of a level; once it is back, the dialog's confirm restarts.
    for (int restart = 0; restart < 2; ++restart) {
        Run("offline");
        Run("wait 11");
        ASSERT_TRUE(CanTap("Begin_btn")) << "the network dialog is up";
        Run("online");
        Run("tap Begin_btn");
        Run("wait 1");
        const std::vector<Tile> tiles = WaitForBoard(60);
        EXPECT_EQ(tiles.size(), 64);
        EXPECT_EQ(CubeClearControl::Instance().obj_Cube->ChildCount(), 64) << "one board, dealt once";
        EXPECT_EQ(&CubeClearControl::Instance(), board) << "the board is kept";
        EXPECT_TRUE(TileOfAGroup(tiles));
        Run("wait 3");
        EXPECT_EQ(Listeners(), listeners) << "a restart adds no listener, after restart " << restart + 1;
    }
    Run("quit");
}
