/*
 * Measures a grid of equal cells and puts the children in it. CalculateSizes turns the child count
 * and the constraint into minimum and preferred lengths for one axis, and SetChildLayout turns
 * each child's index into a column and row and then a position. Both work on one axis per call and
 * share the child list, the padding and the rectangle's current size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(GridLayoutGroup);

namespace {

// Counts the lines needed: 7 cells at 3 to a line give (7 + 2) / 3 = 3.
int DividedRoundingUp(int count, int by) {
    return by > 0 ? (count + by - 1) / by : 0;
}

} // namespace

void GridLayoutGroup::CalculateSizes(int axis) {
    const int count = static_cast<int>(children.size());
    const int fixed = std::max(constraintCount, 1);
    int least = 0, preferred = 0;
    if (axis == 0) {
        // A flexible grid can shrink to one column but prefers a nearly square block: 7 children
        // prefer 3 columns.
        if (constraint == GridConstraint::Flexible) {
            least = std::min(count, 1);
            preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        } else {
            least = preferred =
                constraint == GridConstraint::FixedColumnCount ? fixed : DividedRoundingUp(count, fixed);
        }
    } else {
        // A flexible grid's row count comes from the rectangle's current width, so the width must
        // be settled before the vertical sizes are calculated.
        const int columns = constraint == GridConstraint::FixedColumnCount ? fixed
                            : constraint == GridConstraint::FixedRowCount  ? DividedRoundingUp(count, fixed)
                                                                           : CellsThatFit(0);
        least = preferred = constraint == GridConstraint::FixedRowCount ? fixed : DividedRoundingUp(count, columns);
    }
    totalMin[axis] = padding.Along(axis) + Span(least, axis);
    totalPreferred[axis] = padding.Along(axis) + Span(preferred, axis);
    totalFlexible[axis] = 0;
}

void GridLayoutGroup::SetChildLayout(int axis) {
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    // Five children at 2 to a line in rows make a block of 2 by 3 cells; index 4 lands in column
    // 0, row 2.
    const int perLine = std::max(CellsPerLine(), 1), lines = DividedRoundingUp(count, perLine);
    const bool isRows = startAxis == GridAxis::Horizontal;
    const Vec2Int cells = isRows ? Vec2Int(std::min(perLine, count), lines) : Vec2Int(lines, std::min(perLine, count));
    const Vec2 room = GetTransform().Size() - Vec2(padding.Horizontal(), padding.Vertical());
    const float start = padding.Before(axis) + (room[axis] - Span(cells[axis], axis)) * AlignmentAlong(axis);
    // Relies on the order of GridCorner: odd values start at the right, the last two at the
    // bottom. Mirroring within the block turns column 0 of 3 into column 2.
    const int corner = static_cast<int>(startCorner);
    for (int index = 0; index < count; ++index) {
        const int along = index % perLine, line = index / perLine;
        Vec2Int cell = isRows ? Vec2Int(along, line) : Vec2Int(line, along);
        if (corner % 2 == 1)
            cell.x = cells.x - 1 - cell.x;
        if (corner / 2 == 1)
            cell.y = cells.y - 1 - cell.y;
        const float position = start + static_cast<float>(cell[axis]) * (cellSize[axis] + spacing[axis]);
        SetChildAlongAxis(children[static_cast<size_t>(index)]->transform, axis, position, cellSize[axis]);
    }
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float room = GetTransform().Size()[axis] - padding.Along(axis);
    const float step = cellSize[axis] + spacing[axis];
    // A run of cells has one gap fewer than cells, so one spacing is added to the room: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from
    // losing a cell that just fits.
    return step > 0 ? std::max(1, static_cast<int>(std::floor((room + spacing[axis] + 0.001f) / step))) : 1;
}

float GridLayoutGroup::Span(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis] : 0;
}

int GridLayoutGroup::CellsPerLine() const {
    const int count = static_cast<int>(children.size());
    const int fixed = std::max(constraintCount, 1);
    const bool isRows = startAxis == GridAxis::Horizontal;
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return isRows ? fixed : DividedRoundingUp(count, fixed);
    case GridConstraint::FixedRowCount:
        return isRows ? DividedRoundingUp(count, fixed) : fixed;
    case GridConstraint::Flexible:
        break;
    }
    return CellsThatFit(isRows ? 0 : 1);
}
