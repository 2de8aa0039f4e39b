/*
 * Runs reuse lists on a stepped engine and checks which cells hold a view, where they stand and
 * when their logic objects die. MakeList builds the scene from markup, fills in the list's fields
 * and runs a frame. The tests then scroll, select, rebuild or fold, and read the result from the
 * list's own tables. Two records sit beside the list: `destroyed`, shared by the whole file and
 * cleared in MakeList, and `updates`, which belongs to the fixture. With 100-unit cells 10 apart,
 * cell n starts at depth n * 110, and most expected numbers follow from that.
 */
#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "framework/ui/FoldReuseLayout.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace {

std::vector<std::string> destroyed;

// Serves as logic for both main cells and the sub cells of a fold list. Its record takes the index
// from the parameter, so a sub cell is noted by its place within its group.
struct ItemScreen : SubScreenBase {
    using SubScreenBase::SubScreenBase;
    void OnDestroy() override { destroyed.push_back(Format("item{0}", Param<ScrollCellParameter>()->index)); }
};

/// A vertical list of 100 x 100 cells, 10 apart, seen through a 300 x 300 view.
class ReuseLayoutTest : public EngineTest {
protected:
    template <class Layout = ReuseLayout>
    Ref<Layout> MakeList(std::string_view attributes, int count) {
        // The layout's type name becomes the element's tag, so one markup serves ReuseLayout and
        // FoldReuseLayout. Anchor and pivot at the top left make cell positions grow to the right
        // and downwards, hence the negative y values in the tests.
        const auto root =
            Build(Format(R"(<Node name="ui"><Node name="view" size="300 300"><ScrollRect horizontal="false"/>
            <{0} name="content" anchor="0 1" pivot="0 1" size="300 300" cellSize="100 100" space="10" {1}>
            <UISubCtrlBase name="cell" size="100 100"/><UISubCtrlBase name="subCell" size="90 40"/>
            <Node name="m_PointingFirstArrow"/><Node name="m_PointingEndArrow"/></{0}></Node></Node>)",
                         TypeName(typeid(Layout)), attributes));
        Ref<Layout> list = root->FindDescendant("content")->GetComponent<Layout>();
        list->cellScreenBase = SubScreenClass::Of<ItemScreen>();
        list->cellCount = count;
        // Set before the frame below, so the first filling of the list is recorded and checked as
        // well.
        list->onUpdateCell = [this](SubScreenBase& logic, int index) {
            updates.emplace_back(&logic, index);
            EXPECT_EQ(logic.Param<ScrollCellParameter>()->index, index) << "a cell is served by its own logic";
        };
        destroyed.clear();
        RunFrames(1);
        return list;
    }

    // The indices of the cells that hold a view at the moment, which are the keys of `childList`.
    static std::vector<int> Shown(const ReuseLayout& list) {
        std::vector<int> indices;
        indices.reserve(list.childList.size());
        for (const auto& [index, view] : list.childList)
            indices.push_back(index);
        return indices;
    }

    // Passing `true` counts inactive objects too, so the sum covers the two templates and idle
    // views waiting for reuse, not just the cells in sight.
    static int Views(const ReuseLayout& list) {
        return static_cast<int>(list.Object().GetComponentsInChildren<UISubCtrlBase>(true).size());
    }

    // A positive y moves the content up and so shows later cells. The frame gives the list time to
    // react before the caller looks.
    void ScrollTo(ReuseLayout& list, float y) {
        list.GetTransform().SetAnchoredPosition({0, y});
        RunFrames(1);
    }

    std::vector<std::pair<SubScreenBase*, int>> updates;
};

} // namespace

TEST_F(ReuseLayoutTest, CellsAreLaidOutInRowsOrColumns) {
    const Ref<ReuseLayout> list = MakeList(R"(ColOrRowCount="2")", 5);
    list->cellSize = {200, 100};
    list->Rebuild(true);
    // Index 3 in two columns is row 1, column 1: x = 200 + 10 and y = -(100 + 10). Five cells take
    // three rows, so the height is 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(list->GetCellPos(3), Vec2(210, -110));
    EXPECT_EQ(list->GetTransform().Size().y, 320);
    list->dir = LayourDir::Horizontal;
    // Calculated from the new direction without a rebuild. The 2 now counts rows: index 4 starts
    // column 2, at x = 2 * 210 = 420.
    EXPECT_EQ(list->CalculateCellPos(3), Vec2(210, -110));
    EXPECT_EQ(list->CalculateCellPos(4), Vec2(420, 0));
}

TEST_F(ReuseLayoutTest, OnlyCellsInViewGetViewsAndScrollingRecyclesThem) {
    const Ref<ReuseLayout> list = MakeList("", 10);
    EXPECT_THAT(Shown(*list), testing::ElementsAre(0, 1, 2)) << "cell 3's top is at depth 330";
    EXPECT_EQ(Views(*list), 2 + 3) << "the two templates and three cells";
    EXPECT_FALSE(list->m_PointingFirstArrow->ActiveSelf());
    EXPECT_TRUE(list->m_PointingEndArrow->ActiveSelf());

    const Ref<UISubCtrlBase> first = list->childList.at(0);
    ScrollTo(*list, 150);
    // The view now spans depths 150 to 450. Cell 0 ends at 100 and is out, cell 1 ends at 210 and
    // stays, and cell 4 starts at 440 and just comes in.
    EXPECT_THAT(Shown(*list), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list->childList.at(3), first) << "cell 0's view went to the stack and came back for cell 3";
    EXPECT_EQ(first->Object().name, "cellClone3");
    EXPECT_EQ(Views(*list), 2 + 4);
    EXPECT_TRUE(list->m_PointingFirstArrow->ActiveSelf());
    // Logic objects for cells 0 to 4 exist by now, one more than there are views, because cell 0
    // gave up its view but kept its logic.
    EXPECT_EQ(list->subScreenList().size(), 5u);
    EXPECT_TRUE(destroyed.empty()) << "logic objects outlive their views";

    ScrollTo(*list, 0);
    EXPECT_THAT(Shown(*list), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(list->SubScreenAt(0)->ctrl()->Object().name, "cellClone0");
    EXPECT_EQ(list->subScreenList().size(), 5u) << "cell 0 got its old logic object back";
}

TEST_F(ReuseLayoutTest, AJumpKeepsOneLogicObjectPerCell) {
    const Ref<ReuseLayout> list = MakeList("", 10);
    // Cells 5 to 8 are made before cells 3 and 4, so creation order and cell index part ways.
    list->StartRoutine(list->SelectCell(8, true));
    RunFrames(3);
    // Cell 8 of 10 gives 1 - 8 / 10 = 0.2. The content is 1090 high and can move by 790, so the
    // view starts at depth 632: cell 5 ends at 650 and still shows, cell 9 starts at 990 and does
    // not.
    EXPECT_NEAR(list->scrollRect->VerticalNormalizedPosition(), 0.2f, 1e-5);
    EXPECT_THAT(Shown(*list), testing::ElementsAre(5, 6, 7, 8));
    ScrollTo(*list, 0);
    ScrollTo(*list, 150);
    std::set<SubScreenBase*> distinct;
    for (const auto& logic : list->subScreenList())
        distinct.insert(logic.get());
    EXPECT_EQ(distinct.size(), list->subScreenList().size());
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(list->SubScreenAt(index)->Param<ScrollCellParameter>()->index, index);
}

TEST_F(ReuseLayoutTest, AHorizontalListLooksAtTheCellsRightEdge) {
    const Ref<ReuseLayout> list = MakeList(R"(dir="Horizontal")", 10);
    EXPECT_THAT(Shown(*list), testing::ElementsAre(0, 1, 2));
    ScrollTo(*list, 0);
    list->GetTransform().SetAnchoredPosition({-150, 0});
    // Called by hand because no frame runs after the move.
    list->OnValueChanged({});
    EXPECT_THAT(Shown(*list), testing::ElementsAre(1, 2, 3, 4)) << "cell 1's right edge is 60 inside";
}

TEST_F(ReuseLayoutTest, SelectingACellGlidesToItAndNamesIt) {
    const Ref<ReuseLayout> list = MakeList("", 10);
    std::vector<int> selected;
    list->onSelectCell = [&](SubScreenBase& logic) { selected.push_back(logic.Param<ScrollCellParameter>()->index); };
    list->StartRoutine(list->SelectCell(10, true));
    list->StartRoutine(list->SelectCell(0, false));
    RunFrames(3);
    EXPECT_THAT(selected, testing::ElementsAre(0)) << "an index beyond the list selects nothing";
    const float from = list->scrollRect->VerticalNormalizedPosition();
    list->StartRoutine(list->SelectCell(1, false));
    RunFrames(10);
    EXPECT_LT(list->scrollRect->VerticalNormalizedPosition(), from) << "it glides";
    // The callback waits for the end of the glide: ten frames in, cell 1 has not been reported
    // yet.
    EXPECT_TRUE(selected.size() == 1);
    RunFrames(600);
    EXPECT_NEAR(list->scrollRect->VerticalNormalizedPosition(), 0.9f, 0.011f);
    EXPECT_THAT(selected, testing::ElementsAre(0, 1));
}

TEST_F(ReuseLayoutTest, AFullRebuildStartsOverWithTheSameViews) {
    const Ref<ReuseLayout> list = MakeList("", 10);
    ScrollTo(*list, 150);
    const int views = Views(*list);
    list->cellCount = 2;
    list->Rebuild(true);
    EXPECT_EQ(list->GetTransform().AnchoredPosition(), Vec2(0, 0));
    // Cells 0 to 4 had been given logic by the scroll, and a full rebuild destroys that of cells
    // out of view too.
    EXPECT_EQ(destroyed.size(), 5u);
    EXPECT_THAT(Shown(*list), testing::ElementsAre(0, 1));
    EXPECT_EQ(Views(*list), views) << "no view is made while idle ones wait";
    updates.clear();
    list->Rebuild(false);
    EXPECT_EQ(updates.size(), 2u) << "a refresh fills the cells in view again";
}

TEST_F(ReuseLayoutTest, WithoutTemplateOrClassTheListStaysEmpty) {
    const auto root = Build(R"(<Node><Node size="300 300"><ScrollRect/><ReuseLayout name="content"/></Node></Node>)");
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors(" cell is null"), 1);

    const Ref<ReuseLayout> list = MakeList("", 10);
    list->cellScreenBase = {};
    list->Rebuild(true);
    EXPECT_TRUE(list->childList.empty());
}

TEST_F(ReuseLayoutTest, AnOpenedCellPushesTheNextOnesDown) {
    const Ref<FoldReuseLayout> list = MakeList<FoldReuseLayout>(
        R"(SubColOrRowCount="2" subCellSize="90 40" subCellSpace="5" CellAndSubCellSpace="8")", 4);
    list->subCellScreenBase = SubScreenClass::Of<ItemScreen>();
    list->subCellCount = {0, 3, 1, 1};
    const float height = list->GetTransform().Size().y;
    list->OpenCell(1);
    EXPECT_TRUE(list->IsCellFold(1));
    // Three sub cells in two columns make two rows: 40 + 5 + 40 = 85, plus the gap of 8 below the
    // cell, gives 93.
    EXPECT_EQ(list->GetCellPos(2), Vec2(0, -220 - 93));
    EXPECT_EQ(list->GetTransform().Size().y, height + 93);
    // Sub cell 1 is in the second column, x = 90 + 5. It lies 100 + 8 below the top of cell 1,
    // which is at -110.
    EXPECT_EQ(list->GetSubCellPos(1, 1), Vec2(95, -110 - 108));
    std::vector<std::string> names;
    for (const auto& [name, view] : list->useCtrlList)
        names.push_back(name);
    EXPECT_THAT(names, testing::ElementsAre("1_0", "1_1", "1_2"));
    EXPECT_EQ(list->subCellScreenList().at("1_2")->Param<ScrollCellParameter>()->index, 2);

    list->ChangeCell(1);
    EXPECT_FALSE(list->IsCellFold(1));
    EXPECT_EQ(list->GetCellPos(2), Vec2(0, -220));
    EXPECT_EQ(list->GetTransform().Size().y, height);
    EXPECT_TRUE(list->useCtrlList.empty());
    // Folding destroys the logic of the three sub cells, whereas main cells keep theirs when they
    // scroll away.
    EXPECT_EQ(destroyed.size(), 3u);

    // Cell 0 has a sub cell count of 0, so opening it logs an error and leaves it closed.
    list->OpenCell(0);
    EXPECT_EQ(log.TakeErrors("子项组数量有误!"), 1);
    EXPECT_FALSE(list->IsCellFold(0));
    EXPECT_EQ(FoldReuseLayout::StringToIndexs("3_10"), std::make_pair(3, 10));
    EXPECT_EQ(FoldReuseLayout::StringToIndexs("3x"), std::make_pair(-1, -1));
}
