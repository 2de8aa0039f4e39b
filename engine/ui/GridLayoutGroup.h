#pragma once

#include "engine/ui/LayoutGroup.h"

NAMED_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
NAMED_ENUM(GridAxis, Horizontal, Vertical);
NAMED_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Places the children in cells of one size, filling a line along `startAxis` from `startCorner` before starting
/// the next. A flexible grid fits as many cells into a line as the rectangle has room for; the fixed ones keep
/// `constraintCount` columns or rows. The block of cells is aligned inside the padding.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    COMPONENT_FIELDS(LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount)

    void SetChildLayout(int axis) override;

protected:
    void CalculateSizes(int axis) override;

private:
    /// How many cells fit side by side along the axis in the room inside the padding; at least 1.
    int CellsThatFit(int axis) const;

    /// The length of a run of cells along the axis.
    float Span(int cells, int axis) const;

    /// The number of cells in one line along the start axis.
    int CellsPerLine() const;
};
