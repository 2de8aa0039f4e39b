#include "engine/scene/Scene.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/core/classic/MapController.h"
#include "game/screens/guide/GameGuideManager.h"
#include "game/screens/guide/Guide_One_Action.h"
#include "tests/journeys/JourneyFixture.h"

#include <algorithm>
#include <cmath>

namespace {

/// The older board from an empty data folder: the older launcher's real-name check and WeChat login, then one
/// level played by taps to its pass banner and the next map.
class ClassicJourneyTest : public JourneyTest {
protected:
    /// Noon UTC on 15 January 2030, on a stepped clock.
    ClassicJourneyTest() {
        steppedFrom = 1894708800;
        Launch("classic");
    }

    /// The tiles of the older board; a hinted tile shows its hint look's brick.
    std::vector<Tile> Bricks() { return TilesUnder("MapCreatTool/centerPoint/", {"/cubeIcon", "/cubeTipsIcon"}); }

    /// Waits, a second at a time, until a full map is dealt.
    std::vector<Tile> WaitForMap(int seconds) {
        for (int waited = 0; waited < seconds; ++waited) {
            std::vector<Tile> tiles = Bricks();
            if (tiles.size() == 64)
                return tiles;
            Run("wait 1");
        }
        return Bricks();
    }
};

} // namespace

TEST_F(ClassicJourneyTest, LogsInOnFirstRunAndPlaysALevelToThePassBannerAndTheNextMap) {
    Run("wait 2");
    ASSERT_TRUE(CanTap("btn_SandboxConfirm")) << "the real-name check of a fresh player";
    Run("tap btn_SandboxConfirm");
    Run("wait 2");
    ASSERT_TRUE(CanTap("wchatBtn")) << "without a login record the loading screen offers the WeChat login";
    EXPECT_FALSE(GameGlobeData::Instance().GetGlobeData());
    Run("tap toggle");
    Run("tap wchatBtn");
    Run("wait 1");
    Run("tap btn_SandboxConfirm");
    ASSERT_EQ(WaitForMap(10).size(), 64);
    EXPECT_TRUE(GameGlobeData::Instance().GetGlobeData()) << "the login is stored";
    EXPECT_EQ(TextOf("txt_stage"), std::optional<std::string>("第1关"));
    // A fresh map takes taps 0.5 s after it is dealt.
    Run("wait 0.6");

    // Each tap clears a group; the board falls and is searched 0.5 s later, and takes taps again 0.5 s after that.
    int taps = 0;
    while (!EliminateGameMgr::Instance().isGameOver && taps < 64) {
        const std::vector<Tile> before = Bricks();
        const std::optional<Tile> tile = TileOfAGroup(before);
        ASSERT_TRUE(tile) << "a map with no group has ended its level";
        TapAt(tile->x, tile->y);
        Run("wait 0.6");
        ++taps;
        EXPECT_LT(Bricks().size(), before.size()) << "a tap on a tile of a group clears it";
        if (!EliminateGameMgr::Instance().isGameOver)
            Run("wait 0.5");
    }
    ASSERT_TRUE(EliminateGameMgr::Instance().isGameOver) << taps << " taps";

    // The search after the last clear found no group: the banner grows while the tiles left vanish.
    EXPECT_TRUE(Find("MainPanel/Pass"));
    Run("wait 0.5");
    EXPECT_TRUE(Bricks().empty());
    Run("wait 0.5");
    EXPECT_FALSE(Find("MainPanel/Pass")) << "the banner hides once it has grown";
    EXPECT_FALSE(EliminateGameMgr::Instance().isGameOver) << "the next stage has begun";
    EXPECT_TRUE(Bricks().empty()) << "the next map comes 1.1 s later";
    Run("wait 1.2");
    EXPECT_EQ(Bricks().size(), 64);
    EXPECT_TRUE(TileOfAGroup(Bricks()));
    EXPECT_TRUE(EliminateGameMgr::HasOldBoardMap());
    EXPECT_EQ(Scene::Get().FindAll<MapController>().size(), 1) << "one map, kept across levels";

    // The first-level guide never starts by itself; started by hand, it waits for the next map and then lays
    // copies of the map's largest group over its bricks. A tap on a copy plays the group.
    auto& guide = dynamic_cast<Guide_One_Action&>(*GameGuideManager::Instance().guideList.at(0).second);
    guide.GuideStart();
    EliminateGameMgr::Instance().NextStage();
    Run("wait 1.2");
    std::size_t largest = 0;
    for (const auto& [key, group] : EliminateGameMgr::Instance().mapCreatTool->cubeGroupList)
        largest = std::max(largest, group.size());
    const std::vector<Tile> copies = TilesUnder("GameGuideFeeblePane/cubeparent/", {""});
    ASSERT_EQ(copies.size(), largest) << "the launcher hands the guide the board's groups";
    const std::vector<Tile> bricks = Bricks();
    for (const Tile& copy : copies)
        EXPECT_TRUE(std::ranges::any_of(
            bricks,
            [&copy](const Tile& brick) { return std::fabs(brick.x - copy.x) < 2 && std::fabs(brick.y - copy.y) < 2; }))
            << "a copy lies over a brick, at " << copy.x << ", " << copy.y;
    Run("wait 0.6");
    TapAt(copies.back().x, copies.back().y);
    Run("wait 0.6");
    EXPECT_FALSE(Find("GameGuideFeeblePane/cubeparent")) << "the pane closes";
    EXPECT_EQ(Bricks().size(), 64 - largest) << "the group is cleared";

    EXPECT_EQ(Run("stats").Find("errors")->AsDouble(), 0);
    Run("quit");
}

TEST_F(ClassicJourneyTest, APlayerWhoHasLoggedInBeforeGoesStraightToTheBoard) {
    GameGlobeData::Instance().SetGlobeData(LoginData{});
    std::vector<float> targets;
    EventManagerEx::ChangeLoadingProgress.AddEventListener([&targets](float value) { targets.push_back(value); });
    Run("wait 2");
    EXPECT_EQ(targets, std::vector<float>{0.1f}) << "the SDK has started; the real-name check waits";
    EXPECT_FALSE(CanTap("wchatBtn")) << "no WeChat login is offered";
    Run("tap btn_SandboxConfirm");
    EXPECT_EQ(WaitForMap(10).size(), 64);
    EXPECT_EQ(targets, (std::vector<float>{0.1f, 1.0f}));
    Run("quit");
}
