#include "game/core/board/CubeClearControl.h"
#include "tests/journeys/JourneyFixture.h"

#include <gmock/gmock.h>

namespace {

/// When the device loses the network.
NAMED_ENUM(Moment, StartUp, Fill, Clear, Play);

class NetworkLossJourneyTest : public JourneyTest, public testing::WithParamInterface<Moment> {
protected:
    /// Plays on until the moment, then takes the network away. Notes the board once it is dealt.
    void LoseTheNetworkAt(Moment moment) {
        if (moment == Moment::Fill) {
            for (int step = 0; step < 1200 && Tiles().empty(); ++step) {
                if (CanTap("btn_SandboxConfirm"))
                    Run("tap btn_SandboxConfirm");
                Run("wait 0.05");
            }
            ASSERT_LT(Tiles().size(), 64) << "the board is still being filled";
        } else if (moment != Moment::StartUp) {
            const std::vector<Tile> tiles = WaitForBoard(60);
            ASSERT_EQ(tiles.size(), 64);
            board = &CubeClearControl::Instance();
            if (moment == Moment::Clear) {
                const std::optional<Tile> tile = TileOfAGroup(tiles);
                ASSERT_TRUE(tile);
                TapAt(tile->x, tile->y);
            }
        }
        Run("offline");
    }

    /// Waits for the network dialog, brings the network back and confirms every dialog shown.
    void RestartOnceTheNetworkIsBack() {
        ASSERT_TRUE(WaitUntilTappable("Begin_btn", 15)) << "the network dialog";
        // The device's loss, or a request that failed meanwhile: both dialogs restart.
        EXPECT_THAT(TextOf("Txt_Tips"),
                    testing::Optional(testing::AnyOf("当前网络错误，请检查网络后重试", "当前网络错误，请稍后重试")));
        Run("online");
        for (int dialogs = 0; dialogs < 5 && CanTap("Begin_btn"); ++dialogs)
            Run("tap Begin_btn");
        EXPECT_FALSE(CanTap("Begin_btn"));
    }

    /// Expects one full board that takes a tap: a clear posts its reward and its score once each. The restart
    /// keeps the board.
    void ExpectOnePlayableBoard() {
        const std::vector<Tile> tiles = WaitForBoard(60);
        ASSERT_EQ(tiles.size(), 64);
        EXPECT_EQ(CubeClearControl::Instance().obj_Cube->ChildCount(), 64) << "one board, dealt once";
        EXPECT_TRUE(!board || &CubeClearControl::Instance() == board) << "the board is kept";
        const std::optional<Tile> tile = TileOfAGroup(tiles);
        ASSERT_TRUE(tile);
        const size_t n = GroupOf(tiles, *tile).size();
        const size_t before = Requests().size();
        TapAt(tile->x, tile->y);
        Run("wait 2.5");
        EXPECT_EQ(Tiles().size(), 64 - n);
        std::vector<std::string> posts;
        const std::vector<SandboxRequest> requests = Requests();
        for (size_t i = before; i < requests.size(); ++i)
            if (requests[i].path.starts_with("/murn_toka/wechat_user/update_user_"))
                posts.push_back(requests[i].path + " " + requests[i].body.substr(0, requests[i].body.find(',')));
        EXPECT_THAT(posts, testing::ElementsAre(
                               "/murn_toka/wechat_user/update_user_reward {\"star\":" + std::to_string(n),
                               "/murn_toka/wechat_user/update_user_source {\"source\":" + std::to_string(5 * n * n)));
    }

    const CubeClearControl* board = nullptr;
};

} // namespace

TEST_P(NetworkLossJourneyTest, TheRestartEndsInOnePlayableBoardOnceTheNetworkIsBack) {
    skipsTutorial = true;
    Launch();
    LoseTheNetworkAt(GetParam());
    RestartOnceTheNetworkIsBack();
    ExpectOnePlayableBoard();

    // Once more, in the middle of the level that the restart dealt.
    Run("offline");
    RestartOnceTheNetworkIsBack();
    ExpectOnePlayableBoard();
    Run("quit");
}

INSTANTIATE_TEST_SUITE_P(Moments, NetworkLossJourneyTest,
                         testing::Values(Moment::StartUp, Moment::Fill, Moment::Clear, Moment::Play),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(EnumName(info.param)); });
