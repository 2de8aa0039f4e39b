/*
 * Plays the older board in the scene and checks that its tiles, its rule grid and the game's
 * events stay in step. A tap is broadcast as a tile id: the map closes to taps, clears or shakes,
 * lets the tiles fall, searches the groups again and reopens. These steps are timed, so the tests
 * run the engine to just before and just after the moments they check. Enter returns before taps
 * are open, and a test that wants to tap has to run another 0.5 s.
 */
#include "game/core/classic/MapController.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/core/classic/EliminateCubeAnimationHelper.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/core/classic/MapResHelper.h"
#include "game/core/classic/MathTool.h"
#include "tests/framework/ui/ScreenTest.h"

#include <algorithm>
#include <set>

namespace {

/// The older board's map from the game's asset, brought up by its manager as the launcher does.
class MapControllerTest : public ScreenTest<> {
protected:
    MapControllerTest() {
        EventManagerEx::OnGameStageStart_delayMapCreat.AddEventListener([this] { ++dealt; });
        EventManagerEx::OnShowTips_GameEliminateLevel.AddEventListener([this](int size) { sizes.push_back(size); });
        EventManagerEx::OnGameNextStage.AddEventListener([this] { ++nextStages; });
        EventManagerEx::OnGameOver.AddEventListener([this] { ++overs; });
    }

    /// Enters the board and waits until its first map has been dealt.
    MapController& Enter() {
        // The game data is set up before the manager enters the board. The two runs add up to 1.2
        // s, which passes the 1.1 s delay of the deal but not the further 0.5 s until taps open.
        GameGlobeData::Instance().InitGameData([] {});
        EliminateGameMgr::Instance().EnterGame();
        engine.RunFor(0.5);
        MapController& map = *EliminateGameMgr::Instance().mapCreatTool;
        EXPECT_EQ(map.centerPoint->ChildCount(), 0) << "a map is dealt 1.1 s after it is asked for";
        engine.RunFor(0.7);
        return map;
    }

    /// The first tile, in id order, that is in a group or that is not.
    static int FirstTile(const MapController& map, bool grouped) {
        // Cleared tiles stay in the grid, so they are skipped by their destroyed flag. A curGroup
        // below 0 marks a lone tile, and -1 is returned when no tile fits.
        for (int id = 0; id < 64; ++id)
            if (const auto* tile = map.Grid().At(id); tile && !tile->destroyed && (tile->curGroup >= 0) == grouped)
                return id;
        return -1;
    }

    /// Every live tile stands under its own id, at that id's cell.
    static void ExpectTilesInStep(const MapController& map) {
        for (const auto& [id, item] : map.cubelist) {
            const auto* rule = map.Grid().At(id);
            const bool live = rule && !rule->destroyed;
            // An id whose rule tile is missing or destroyed has to have an empty item in cubelist,
            // which is why the loop then moves on without reading it.
            ASSERT_EQ(static_cast<bool>(item), live) << id;
            if (!item)
                continue;
            EXPECT_EQ(item->mapID, id);
            EXPECT_EQ(item->cubeInitPos, MathTool::IDExchangePosition(id, 8, 8));
            EXPECT_EQ(item->EliminateType, rule->EliminateType) << id;
            const Vec2 place = MathTool::IDExchangePosition(id, 8, 8, 0.83f);
            EXPECT_NEAR(glm::distance(Vec2(item->Object().transform.LocalPosition()), place), 0, 1e-4f) << id;
        }
    }

    int dealt = 0, nextStages = 0, overs = 0;
    std::vector<int> sizes;
};

} // namespace

TEST_F(MapControllerTest, DealsSixtyFourTilesOfTwoColoursAndOpensTapsHalfASecondLater) {
    MapController& map = Enter();
    EXPECT_EQ(dealt, 1);
    ASSERT_EQ(map.centerPoint->ChildCount(), 64);
    EXPECT_FALSE(map.isOpenClick);
    std::map<int, std::set<int>> coloursOfType;
    const int cube = Scene::Get().LayerNumber("Cube");
    for (const auto& [id, item] : map.cubelist) {
        coloursOfType[item->EliminateType].insert(item->colorType);
        EXPECT_EQ(item->Object().layer, cube);
        EXPECT_EQ(item->cubeIcon->sprite, map.mapResHelper->sprites.at(item->colorType));
    }
    ASSERT_EQ(coloursOfType.size(), 2);
    EXPECT_EQ(coloursOfType[1].size(), 1) << "each type has one colour";
    EXPECT_EQ(coloursOfType[2].size(), 1);
    EXPECT_NE(*coloursOfType[1].begin(), *coloursOfType[2].begin());
    ExpectTilesInStep(map);
    EXPECT_EQ(map.txt_stage->text, "第1关");
    const auto marked = std::ranges::count_if(
        map.cubelist, [](const auto& entry) { return entry.second->isBeEliminate && entry.second->curGroup >= 0; });
    // With 20 tiles in groups, for example, 44 would remain. The deal is random, so the number is
    // worked out from the marks.
    EXPECT_EQ(map.remainList.size(), 64 - marked) << "grouped tiles leave the remaining list";

    // The tile is in a group, so an open map would clear it and report the group's size.
    EventManagerEx::OnEliminateGridClick.BroadcastMessage(FirstTile(map, true));
    EXPECT_TRUE(sizes.empty()) << "a tap before the map is open is ignored";
    engine.RunFor(0.5);
    EXPECT_TRUE(map.isOpenClick);
}

TEST_F(MapControllerTest, ATapClearsTheGroupAndTheRestFallsAndClosesLeft) {
    MapController& map = Enter();
    engine.RunFor(0.5);
    const int id = FirstTile(map, true);
    ASSERT_GE(id, 0);
    const int key = map.Grid().At(id)->curGroup;
    // The size is kept now because the groups are searched again before the later checks use it.
    const size_t size = map.cubeGroupList.at(key).size();
    EXPECT_EQ(map.cubeGroupList.at(key).front()->mapID, key) << "a group is keyed by its lowest id";

    EventManagerEx::OnEliminateGridClick.BroadcastMessage(id);
    EXPECT_FALSE(map.isOpenClick);
    EXPECT_EQ(sizes, std::vector<int>{static_cast<int>(size)});
    // After one frame the count is still 64, because a burst has taken the place of every cleared
    // tile; it drops by the group's size once the bursts are over.
    engine.RunFor(Engine::steppedFrameSeconds);
    EXPECT_EQ(map.centerPoint->ChildCount(), 64) << "each cleared tile has gone and left its burst";
    engine.RunFor(0.5);
    EXPECT_EQ(map.centerPoint->ChildCount(), 64 - size) << "the bursts last 0.5 s";

    // The fall comes 0.5 s after the tap, the tiles take 0.3 s to land, and taps open 0.5 s after the search.
    engine.RunFor(0.35);
    // About 0.87 s have passed since the tap: the fall began at 0.5 s and ended at 0.8 s, so the
    // tiles rest at their cells, while taps stay closed until 1 s.
    ExpectTilesInStep(map);
    for (int x = 0; x < 8; ++x)
        for (int y = 1; y < 8; ++y)
            if (map.cubelist[x * 8 + y]) {
                EXPECT_TRUE(map.cubelist[x * 8 + y - 1]) << "columns are packed at the bottom: " << x << "," << y;
            }
    EXPECT_FALSE(map.isOpenClick);
    engine.RunFor(0.15);
    EXPECT_TRUE(map.isOpenClick);
}

TEST_F(MapControllerTest, ATapOnALoneTileShakesItAndHintsTheLongestGroup) {
    MapController& map = Enter();
    engine.RunFor(0.5);
    const int id = FirstTile(map, false);
    ASSERT_GE(id, 0);
    const Ref<EliminateCubeItem> lone = map.cubelist.at(id);
    // A lone tile reports no size and is not cleared, so all 64 children stay.
    EventManagerEx::OnEliminateGridClick.BroadcastMessage(id);
    engine.RunFor(0.1);
    EXPECT_NE(lone->Object().transform.LocalEulerAngles().z, 0) << "the tapped tile shakes";
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(map.centerPoint->ChildCount(), 64);

    // Taps open 1 s after the tap: 0.5 s before the search and 0.5 s after it.
    engine.RunFor(0.85);
    // 0.95 s have passed since the tap here and 1.05 s after the next run, one check on either
    // side of the 1 s.
    EXPECT_FALSE(map.isOpenClick);
    engine.RunFor(0.1);
    EXPECT_TRUE(map.isOpenClick);

    // The hint shows 2 s after the search, on the longest group.
    const int hinted = map.Grid().LongestGroup();
    // The last tile in the longest group's list is the one looked at for the hint. It is already
    // chosen at this point but still shows cubeTips[1].
    const Ref<EliminateCubeAnimationHelper> look =
        map.cubeGroupList.at(hinted).back()->Object().GetComponent<EliminateCubeAnimationHelper>();
    EXPECT_TRUE(look->isTipsCube);
    EXPECT_TRUE(look->cubeTips[1]->ActiveSelf());
    // This brings the time since the tap to 2.65 s. The search ran at 0.5 s, so the hint was due
    // at 2.5 s and cubeTips[0] has replaced cubeTips[1].
    engine.RunFor(1.6);
    EXPECT_TRUE(look->cubeTips[0]->ActiveSelf());
    EXPECT_FALSE(look->cubeTips[1]->ActiveSelf());
    for (const auto& [key, tiles] : map.cubeGroupList)
        EXPECT_LE(tiles.size(), map.cubeGroupList.at(hinted).size());
}

TEST_F(MapControllerTest, TheLevelEndsOnceAndTheNextMapComesAfterTheBanner) {
    MapController& map = Enter();
    EliminateGameMgr& manager = EliminateGameMgr::Instance();
    manager.GameOver();
    // The second call comes while isGameOver is still set and raises no second event.
    manager.GameOver();
    EXPECT_EQ(overs, 1) << "one level end per map";
    EXPECT_TRUE(manager.isGameOver);

    // Without the hub's banner the next stage comes after the banner's second.
    engine.RunFor(1.05);
    // The next stage empties the map and lowers isGameOver, so the new map can end in its turn.
    // Its tiles come 1.1 s later, as with the first deal.
    EXPECT_EQ(nextStages, 1);
    EXPECT_FALSE(manager.isGameOver);
    EXPECT_EQ(map.centerPoint->ChildCount(), 0);
    EXPECT_TRUE(map.cubelist.empty());
    engine.RunFor(1.1);
    EXPECT_EQ(map.centerPoint->ChildCount(), 64);
    EXPECT_EQ(dealt, 2);
    EXPECT_EQ(GameGlobeData::Instance().playerStage._value, 1) << "the first next stage hands on stage 1";
    EXPECT_EQ(map.txt_stage->text, "第1关");
    // The next stage deals into the same MapController, so the reference taken from Enter stays
    // valid.
    EXPECT_EQ(Scene::Get().FindAll<MapController>().size(), 1);
    EXPECT_TRUE(EliminateGameMgr::HasOldBoardMap());
}

TEST_F(MapControllerTest, SpritesThatArriveAfterTheirHelperHasGoneLandNowhere) {
    int done = 0;
    auto dropped = std::make_shared<MapResHelper>();
    dropped->LoadSprites(EliminateGameData{}, [&done] { ++done; });
    // The helper goes before any frame has run, while its sprites are still loading, so its
    // callback has to stay silent.
    dropped.reset();
    RunFrames(3);
    EXPECT_EQ(done, 0);
    // The same loads for a helper that stays complete it.
    const auto kept = std::make_shared<MapResHelper>();
    kept->LoadSprites(EliminateGameData{}, [&done] { done += 10; });
    RunFrames(3);
    // The two callbacks add 1 and 10, so exactly 10 means that the kept helper reported once and
    // the dropped one did not report late.
    EXPECT_EQ(done, 10);
    EXPECT_TRUE(kept->IsComplete());
}
