#pragma once

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSource.h"

/// Room kept free inside a rectangle's edges, in canvas units. A template writes "left right top bottom".
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    /// Along an axis: the room before (left, top) and the room on both sides.
    float Before(int axis) const { return static_cast<float>(axis == 0 ? left : top); }
    float Along(int axis) const { return static_cast<float>(axis == 0 ? Horizontal() : Vertical()); }

    bool operator==(const RectOffset&) const = default;
};

template <>
struct FieldCodec<RectOffset> {
    static Json Write(const RectOffset& value);
    static void Read(RectOffset& value, const Json& json, const ReadContext& context);
};

/// Where children that do not fill the group sit in it.
NAMED_ENUM(LayoutAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// Base of the groups that place their children: it gathers them and tells its parent the sizes it worked out.
/// A child that is inactive or ignores layout is left alone.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    RectOffset padding;
    LayoutAlignment childAlignment = LayoutAlignment::UpperLeft;

    COMPONENT_FIELDS(LayoutController, padding, childAlignment)

    Vec2 MinSize() const override { return totalMin; }
    Vec2 PreferredSize() const override { return totalPreferred; }
    Vec2 FlexibleSize() const override { return totalFlexible; }

    /// Gathers the children that it places, then works out its sizes.
    void CalculateLayout(int axis) override;

protected:
    /// Sets `totalMin`, `totalPreferred` and `totalFlexible` along the axis from `children`.
    virtual void CalculateSizes(int axis) = 0;

    /// How far along the spare room an aligned child sits: 0 at the left (top), 1 at the right (bottom).
    float AlignmentAlong(int axis) const;

    /// Anchors the child at the group's top-left corner and puts its near edge `position` from the group's left
    /// (x) or top (y) edge, sized along the axis when a size is given.
    static void SetChildAlongAxis(Transform& child, int axis, float position, std::optional<float> size);

    /// The children that it places, in order; gathered anew before the widths are worked out.
    std::vector<SceneObject*> children;
    Vec2 totalMin{0}, totalPreferred{0}, totalFlexible{0};
};
