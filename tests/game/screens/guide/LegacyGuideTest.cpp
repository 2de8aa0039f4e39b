/*
 * Plays the first-level and fifth-level guides and the highlight panel on a real UI root. The
 * first-level guide runs in two steps: GuideStart masks the board, and the event for the built map
 * swaps the mask for a pane with copies of the largest tile group. A tap on a copy is passed on as
 * a grid click and ends the guide. Guides, UI and events are reached through shared managers, and
 * frames are run after each step before its result is checked.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/TambloClickEventer.h"
#include "framework/ui/guide/GuideMask.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/guide/GameGuideFeeblePaneScreen.h"
#include "game/screens/guide/GameGuideManager.h"
#include "game/screens/guide/GameGuideRectPanel.h"
#include "game/screens/guide/Guide_One_Action.h"
#include "game/screens/tools/UIMaskPanel.h"
#include "tests/support/EngineTest.h"

namespace {

/// A group of `size` tiles in a row, with ids from `firstId`, at height `y`.
std::vector<GuideCube> Group(int size, int firstId, float y) {
    // Ids and x positions rise together: Group(5, 10, 1) gives ids 10 to 14 at x 0 to 4, so a tile
    // can be told by its id or by its place.
    std::vector<GuideCube> tiles;
    tiles.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        tiles.push_back({.position = Vec3(static_cast<float>(i), y, 5), .sprite_icon = nullptr, .mapID = firstId + i});
    return tiles;
}

class LegacyGuideTest : public EngineTest {
protected:
    void Click(const Ref<Image>& copy) {
        PointerEventData data;
        TambloClickEventer::Get(*copy)->onClick.Invoke(data);
    }

    // Members are initialised in the order written, so the UI root exists before the managers
    // below are fetched.
    Ref<SceneObject> root = Assets::Get().Instantiate("framework/UIRoot");
    GameUIManager& ui = GameUIManager::Instance();
    GameGuideManager& guides = GameGuideManager::Instance();
};

} // namespace

TEST_F(LegacyGuideTest, AStageStartNamesBothGuidesAndStartsNeither) {
    EventManagerEx::OnGameStageStart.BroadcastMessage();
    RunFrames(2);
    EXPECT_EQ(log.Count("one"), 1);
    EXPECT_EQ(log.Count("five"), 1);
    EXPECT_FALSE(ui.IsHasUI<UIMaskPanel>());
    EXPECT_FALSE(ui.IsHasUI<GameGuideRectPanel>());
}

TEST_F(LegacyGuideTest, TheFirstLevelGuidePointsAtTheFirstLargestGroupAndATapPlaysItsFirstTile) {
    // The groups hold 3, 5 and 5 tiles, and the tie goes to the earlier one. Hence the five copies
    // at height 1, the finger at x 2 over the middle tile, and id 10 for the tap.
    guides.mapGroups = [] { return std::vector{Group(3, 0, 0), Group(5, 10, 1), Group(5, 20, 2)}; };
    // The list holds guides by their base type. A cast to a reference throws if the first entry is
    // another guide, so a reordered list fails here and not in a later check.
    Guide_One_Action& action = dynamic_cast<Guide_One_Action&>(*guides.guideList.at(0).second);
    action.GuideStart();
    RunFrames(2);
    EXPECT_TRUE(ui.IsHasUI<UIMaskPanel>()) << "the board is masked until its map is built";

    EventManagerEx::OnGameStageStart_delayMapCreat.BroadcastMessage();
    RunFrames(2);
    EXPECT_FALSE(ui.IsHasUI<UIMaskPanel>());
    const auto pane = ui.GetUI<GameGuideFeeblePaneScreen>();
    ASSERT_TRUE(pane);
    ASSERT_EQ(pane->Copies().size(), 5U);
    const Ref<GameGuideFeeblePaneCtrl> view = pane->View<GameGuideFeeblePaneCtrl>();
    // Without a main camera the world's points are the screens' points; the pane lies flat at z 0.
    EXPECT_EQ(view->finger->transform.Position(), Vec3(2, 1, 0)) << "over the middle tile, index 2";
    EXPECT_EQ(pane->Copies().at(4)->GetTransform().Position(), Vec3(4, 1, 0));

    std::vector<int> tapped;
    // The handler refers to the local tapped, so it is released before that vector goes out of
    // scope.
    const EventHelper listening =
        EventManagerEx::OnEliminateGridClick.Register([&tapped](int id) { tapped.push_back(id); });
    Click(pane->Copies().at(3));
    listening.Resease();
    EXPECT_EQ(tapped, std::vector<int>{10}) << "any copy taps the group's first tile";
    RunFrames(2);
    EXPECT_FALSE(ui.IsHasUI<GameGuideFeeblePaneScreen>());

    // The guide has ended: a later map no longer brings the pane back.
    EventManagerEx::OnGameStageStart_delayMapCreat.BroadcastMessage();
    RunFrames(2);
    EXPECT_FALSE(ui.IsHasUI<GameGuideFeeblePaneScreen>());
}

TEST_F(LegacyGuideTest, TheLargestGroupIsTheFirstAmongEquals) {
    const std::vector<GuideCube> largest =
        Guide_One_Action::LargestGroup({Group(2, 0, 0), Group(4, 7, 0), Group(4, 9, 0)});
    ASSERT_EQ(largest.size(), 4U);
    EXPECT_EQ(largest.front().mapID, 7);
    EXPECT_TRUE(Guide_One_Action::LargestGroup({}).empty());
}

TEST_F(LegacyGuideTest, TheHighlightPanelCutsItsHoleOverTheRectangleOrClosesOnATapWithoutOne) {
    auto para = std::make_shared<GameGuideRectPanelPara>();
    para->SetRect({100, -200, 180, 90});
    ui.OpenUI<GameGuideRectPanel>(para);
    RunFrames(2);
    const auto panel = ui.GetUI<GameGuideRectPanel>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->Target());
    // The target is converted back to canvas terms and compared with the rectangle passed in,
    // which proves that position and size both survive; the tolerance allows for rounding on the
    // way.
    const Rect hole = GameGuideRectPanel::CanvasRectOf(*panel->Target());
    EXPECT_NEAR(hole.x, 100, 0.01);
    EXPECT_NEAR(hole.y, -200, 0.01);
    EXPECT_NEAR(hole.width, 180, 0.01);
    EXPECT_NEAR(hole.height, 90, 0.01);
    const Ref<GuideMask> mask = panel->ctrl->Object().GetComponentInChildren<GuideMask>();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->target, panel->Target());
    // Closed before the second half so that the panel opened there starts without the rectangle
    // given above.
    ui.CloseUI<GameGuideRectPanel>();
    RunFrames(2);

    // Without a rectangle there is only the dim layer, and a tap on it closes the panel.
    ui.OpenUI<GameGuideRectPanel>();
    RunFrames(2);
    const auto bare = ui.GetUI<GameGuideRectPanel>();
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->Target());
    const Ref<GuideMask> dim = bare->ctrl->Object().GetComponentInChildren<GuideMask>();
    PointerEventData data;
    TambloClickEventer::Get(*dim->imgBg)->onClick.Invoke(data);
    RunFrames(2);
    EXPECT_FALSE(ui.IsHasUI<GameGuideRectPanel>());
}

// The test opens no currency bar, so the guide logs its start, then reports the missing bar, and
// the highlight panel stays closed.
TEST_F(LegacyGuideTest, TheFifthLevelGuideNeedsTheCurrencyBar) {
    dynamic_cast<GuidAction&>(*guides.guideList.at(1).second).GuideStart();
    RunFrames(2);
    EXPECT_EQ(log.Count("第5关的新手指引开始"), 1);
    EXPECT_EQ(log.Count("The fifth-level guide needs the currency bar to be open"), 1);
    EXPECT_FALSE(ui.IsHasUI<GameGuideRectPanel>());
}
