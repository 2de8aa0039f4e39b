#pragma once

#include "engine/ui/LayoutGroup.h"

/// Places the children in a row (`HorizontalLayoutGroup`, left to right) or a column (`VerticalLayoutGroup`, top
/// to bottom), `spacing` apart. Along the row, a controlled child gets between its least and its preferred size as
/// the room allows, and a share of what is left by its flexible size; across it, the room inside the padding, at
/// most its preferred size unless it is flexible. A child that is not controlled keeps its size. Forcing a child
/// to expand gives it a flexible size of at least 1.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    COMPONENT_FIELDS(LayoutGroup, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                     childForceExpandHeight)

    void SetChildLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

    void CalculateSizes(int axis) override;

private:
    LayoutSizes ChildSizes(const SceneObject& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    void SetAcross(int axis, float size);
    void SetAlong(int axis, float size);

    int mainAxis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};
