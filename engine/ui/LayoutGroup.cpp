/*
 * Holds what the groups share: gathering the children, turning an alignment into a fraction per
 * axis, and writing a child's position. The widths pass fills `children` and the heights pass
 * reuses it, so widths must be calculated first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

Json FieldCodec<RectOffset>::Write(const RectOffset& value) {
    return FieldCodec<Vec4>::Write(Vec4(value.left, value.right, value.top, value.bottom));
}

void FieldCodec<RectOffset>::Read(RectOffset& value, const Json& json, const ReadContext& context) {
    Vec4 numbers(0);
    FieldCodec<Vec4>::Read(numbers, json, context);
    // The codec shares the four-float form, so each number is rounded to the nearest integer
    // rather than cut off.
    const auto whole = [](float number) { return static_cast<int>(std::lround(number)); };
    value = {whole(numbers.x), whole(numbers.y), whole(numbers.z), whole(numbers.w)};
}

void LayoutGroup::CalculateLayout(int axis) {
    if (axis == 0) {
        children.clear();
        for (const auto& child : Object().Children())
            if (child->ActiveInHierarchy() && !LayoutElement::IsIgnored(*child))
                children.push_back(child.get());
    }
    CalculateSizes(axis);
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // Relies on the enum's order as a grid of three by three: `LowerCenter` is 7, so 7 % 3 = 1
    // gives 0.5 across and 7 / 3 = 2 gives 1 down.
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float position, std::optional<float> size) {
    child.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    Vec2 extent = child.Size();
    if (size) {
        extent[axis] = *size;
        child.SetSizeDelta(extent);
    }
    Vec2 anchored = child.AnchoredPosition();
    // Anchored y grows upwards from the top edge, hence the minus signs. A child 20 high with its
    // pivot at 0.5, placed 10 from the top, gets -10 - 20 * 0.5 = -20.
    anchored[axis] = axis == 0 ? position + extent.x * child.Pivot().x : -position - extent.y * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}
