#include "game/core/board/CubeClearControl.h"
#include "tests/journeys/JourneyFixture.h"

#include <gmock/gmock.h>

namespace {

/// The device's report that the network is gone.
constexpr std::string_view netLost = "当前网络错误，请检查网络后重试";
/// The SDK login or a server table that failed.
constexpr std::string_view requestFailed = "当前网络错误，请稍后重试";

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

    /// Waits for the network dialog, brings the network back and answers every dialog shown with `button`: both
    /// of its buttons restart. `texts` are the dialog texts that this moment may show.
    void RestartOnceTheNetworkIsBack(const std::string& button, const std::vector<std::string>& texts) {
        ASSERT_TRUE(WaitUntilTappable(button, 15)) << "the network dialog";
        EXPECT_THAT(TextOf("Txt_Tips"), testing::Optional(testing::AnyOfArray(texts)));
        Run("online");
        for (int dialogs = 0; dialogs < 5 && CanTap(button); ++dialogs)
            Run("tap " + button);
        EXPECT_FALSE(CanTap(button));
    }

    /// Expects one full board that takes a tap: a clear posts its reward and its score once each. The restart
    /// keeps the board. Notes the listeners on the full board, before the tap: each tile listens to its own taps,
    /// so a count taken with tiles missing would differ by theirs.
    void ExpectOnePlayableBoard() {
        const std::vector<Tile> tiles = WaitForBoard(60);
        ASSERT_EQ(tiles.size(), 64);
        listeners = Listeners();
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
        // The two posts go out less than a second apart and travel apart, so either may reach the backend first.
        EXPECT_THAT(posts, testing::UnorderedElementsAre(
                               "/murn_toka/wechat_user/update_user_reward {\"star\":" + std::to_string(n),
                               "/murn_toka/wechat_user/update_user_source {\"source\":" + std::to_string(5 * n * n)));
    }

    const CubeClearControl* board = nullptr;

    /// The listeners that the last full board was seen with; none before.
    int listeners = -1;
};

} // namespace

TEST_P(NetworkLossJourneyTest, TheRestartEndsInOnePlayableBoardOnceTheNetworkIsBack) {
    skipsTutorial = true;
    Launch();
    LoseTheNetworkAt(GetParam());
    // During start-up the SDK login or a server table may fail before the device reports the loss; later in the
    // game only the device's report shows.
    if (GetParam() == Moment::StartUp)
        RestartOnceTheNetworkIsBack("Begin_btn", {std::string(netLost), std::string(requestFailed)});
    else
        RestartOnceTheNetworkIsBack("Begin_btn", {std::string(netLost)});
    ExpectOnePlayableBoard();
    const int first = listeners;

    // Twice more, in the middle of the level that the last restart dealt, by each button of the dialog: a restart
    // adds no listener.
    for (const std::string button : {"Exit_btn", "Begin_btn"}) {
        SCOPED_TRACE("restarted by " + button);
        Run("offline");
        RestartOnceTheNetworkIsBack(button, {std::string(netLost)});
        ExpectOnePlayableBoard();
        EXPECT_EQ(listeners, first);
    }
    Run("quit");
}

INSTANTIATE_TEST_SUITE_P(Moments, NetworkLossJourneyTest,
                         testing::Values(Moment::StartUp, Moment::Fill, Moment::Clear, Moment::Play),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(EnumName(info.param)); });
