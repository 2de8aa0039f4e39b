/*
 * Checks where a vertical group and a grid place their children and what sizes they report. Each
 * test keeps one tree and runs a table of settings over it, laying it out anew for each row and
 * comparing the children with the expected edges. Positions are measured from the parent's top
 * left corner with the vertical axis pointing down, so the tables read like a page.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/support/EngineTest.h"

namespace {

using LayoutTest = EngineTest;

/// A child's left and top edges from its parent's, with its size.
struct Placed {
    float left, top, width, height;
};

Placed PlacementOf(const SceneObject& child) {
    const Transform& parent = child.Parent()->transform;
    const Rect frame = parent.LocalRect();
    // Corner 1 is the top left. Taking it through world space into the parent's local space makes
    // the result independent of the child's anchors and pivot.
    const auto corners = child.transform.WorldCorners();
    const Vec3 topLeft = *parent.InverseTransformPoint(corners[1]);
    const Vec2 size = child.transform.Size();
    // The local y axis points up, so the distance from the top is the frame's upper edge minus the
    // corner's y.
    return {topLeft.x - frame.x, frame.Max().y - topLeft.y, size.x, size.y};
}

void ExpectPlaced(const SceneObject& child, Placed expected, const std::string& label) {
    const Placed actual = PlacementOf(child);
    EXPECT_NEAR(actual.left, expected.left, 0.01) << label << " " << child.name << " left";
    EXPECT_NEAR(actual.top, expected.top, 0.01) << label << " " << child.name << " top";
    EXPECT_NEAR(actual.width, expected.width, 0.01) << label << " " << child.name << " width";
    EXPECT_NEAR(actual.height, expected.height, 0.01) << label << " " << child.name << " height";
}

} // namespace

TEST_F(LayoutTest, AVerticalGroupSharesItsHeightByLeastPreferredAndFlexibleSizes) {
    struct Row {
        std::string label;
        float height;
        bool isExpanding;
        LayoutAlignment alignment;
        std::array<float, 3> tops, heights;
        float left;
    };
    // Padding and spacing take 40 of the height. At 300 that leaves 260 for a preferred 200; the
    // spare 60 shifts the block down when aligned low, or adds 20 to each child when expanding. At
    // 150 the 110 left is 50 above the least sizes, which are 140 short of the preferred ones, so
    // each child gets 50 / 140 of its own gap: 20 + 30 x 0.357 = 30.714. At 60 the children keep
    // their least 20 and overflow.
    const Row rows[] = {
        {"room to spare", 300, false, LayoutAlignment::UpperLeft, {10, 70, 180}, {50, 100, 50}, 5},
        {"aligned low", 300, false, LayoutAlignment::LowerCenter, {70, 130, 240}, {50, 100, 50}, 60},
        {"expanding", 300, true, LayoutAlignment::UpperLeft, {10, 90, 220}, {70, 120, 70}, 5},
        {"too tight", 150, false, LayoutAlignment::UpperLeft, {10, 50.714f, 109.286f}, {30.714f, 48.571f, 30.714f}, 5},
        {"below the least", 60, false, LayoutAlignment::UpperLeft, {10, 40, 70}, {20, 20, 20}, 5},
    };
    const auto list = Build(R"(<VerticalLayoutGroup name="list" size="200 300" padding="5 5 10 10" spacing="10">
        <LayoutElement name="a" minHeight="20" preferredHeight="50" preferredWidth="80"/>
        <LayoutElement name="b" minHeight="20" preferredHeight="100" preferredWidth="80"/>
        <LayoutElement name="ignored" ignoreLayout="true"/>
        <Node name="hidden" active="false"/>
        <LayoutElement name="c" minHeight="20" preferredHeight="50" preferredWidth="80"/></VerticalLayoutGroup>)");
    const auto group = list->GetComponent<VerticalLayoutGroup>();
    // Leaves the children at their preferred width of 80, so that centring shows as a left edge of
    // (200 - 80) / 2 = 60.
    group->childForceExpandWidth = false;
    for (const Row& row : rows) {
        group->childForceExpandHeight = row.isExpanding;
        group->childAlignment = row.alignment;
        list->transform.SetSize({200, row.height});
        RunFrames(1);
        // The ignored and the inactive child sit between b and c in the tree but take neither a
        // place nor a gap.
        for (int index = 0; index < 3; ++index)
            ExpectPlaced(*list->Find(std::string(1, "abc"[index])), {row.left, row.tops[index], 80, row.heights[index]},
                         row.label);
    }
    const unsigned revision = list->Find("b")->transform.Revision();
    RunFrames(2);
    EXPECT_EQ(list->Find("b")->transform.Revision(), revision) << "a settled layout changes nothing";
    // Preferred size is 80 + 10 by 200 + 40. The least width is just the padding, as no child asks
    // for one, and the least height is 60 + 40. The list's present height plays no part.
    EXPECT_EQ(group->PreferredSize(), Vec2(90, 240));
    EXPECT_EQ(group->MinSize(), Vec2(10, 100));
}

TEST_F(LayoutTest, AGridFillsLinesFromItsCornerAndTellsItsSize) {
    struct Row {
        std::string label;
        GridConstraint constraint;
        GridCorner corner;
        GridAxis axis;
        LayoutAlignment alignment;
        std::array<Vec2, 5> cells;
    };
    // Three cells with two gaps fill the width of 320 exactly, so a flexible grid gets three
    // columns; going down first, 200 holds three rows of 170 in total. Centring two rows leaves
    // (200 - 110) / 2 = 45 above. The start corner only changes the order within the block: from
    // the right the first cell is at 110, but the block itself stays at the upper left.
    const Row rows[] = {
        {"flexible",
         GridConstraint::Flexible,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         LayoutAlignment::UpperLeft,
         {{{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}}},
        {"centred",
         GridConstraint::Flexible,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         LayoutAlignment::MiddleCenter,
         {{{0, 45}, {110, 45}, {220, 45}, {0, 105}, {110, 105}}}},
        {"two columns from the right",
         GridConstraint::FixedColumnCount,
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         LayoutAlignment::UpperLeft,
         {{{110, 0}, {0, 0}, {110, 60}, {0, 60}, {110, 120}}}},
        {"down first",
         GridConstraint::Flexible,
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         LayoutAlignment::UpperLeft,
         {{{0, 0}, {0, 60}, {0, 120}, {110, 0}, {110, 60}}}},
        {"from the bottom",
         GridConstraint::FixedRowCount,
         GridCorner::LowerLeft,
         GridAxis::Horizontal,
         LayoutAlignment::UpperLeft,
         {{{0, 60}, {110, 60}, {220, 60}, {0, 0}, {110, 0}}}},
    };
    const auto grid = Build(R"(<GridLayoutGroup name="grid" size="320 200" cellSize="100 50" spacing="10 10">
        <Node name="0"/><Node name="1"/><Node name="2"/><Node name="3"/><Node name="4"/></GridLayoutGroup>)");
    const auto group = grid->GetComponent<GridLayoutGroup>();
    for (const Row& row : rows) {
        group->constraint = row.constraint;
        group->startCorner = row.corner;
        group->startAxis = row.axis;
        group->childAlignment = row.alignment;
        // Lays the grid out at once, so no frame has to run between rows of the table.
        LayoutRebuilder::ForceRebuild(*grid);
        for (int index = 0; index < 5; ++index)
            ExpectPlaced(*grid->Find(std::to_string(index)), {row.cells[index].x, row.cells[index].y, 100, 50},
                         row.label);
    }

    group->constraint = GridConstraint::FixedColumnCount;
    grid->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    RunFrames(1);
    // Five cells in two columns need three rows: 3 x 50 + 2 x 10 = 170. Only the vertical fit is
    // set, so the width stays at 320.
    EXPECT_EQ(grid->transform.Size(), Vec2(320, 170));
}
