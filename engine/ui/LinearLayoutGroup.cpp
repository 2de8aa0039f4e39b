/*
 * Lays out a row or a column with one algorithm, told apart by `mainAxis`. Calculating sums the
 * children's sizes along the main axis and takes the largest across it; setting then divides the
 * group's actual size by those totals. `SetAlong` therefore needs `CalculateSizes` to have run for
 * the same axis, and both read children through `ChildSizes` so that the totals and the shares
 * agree.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::SetChildLayout(int axis) {
    const float size = GetTransform().Size()[axis];
    if (axis == mainAxis)
        SetAlong(axis, size);
    else
        SetAcross(axis, size);
}

void LinearLayoutGroup::CalculateSizes(int axis) {
    LayoutSizes total;
    for (const SceneObject* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (axis == mainAxis) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Three children 10 apart need 20. The check for an empty list keeps the unsigned `size() - 1`
    // from wrapping round to a huge number.
    const float gaps = axis == mainAxis && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    totalMin[axis] = padding.Along(axis) + total.min + gaps;
    totalPreferred[axis] = padding.Along(axis) + total.preferred + gaps;
    // A flexible size is a weight, not a length, so padding and gaps do not enter it.
    totalFlexible[axis] = total.flexible;
}

LayoutSizes LinearLayoutGroup::ChildSizes(const SceneObject& child, int axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = LayoutElement::SizesOf(child, axis);
    } else {
        // Least and preferred are both the current size, so a lack of room never shrinks the share
        // of a child that is not controlled.
        const float current = child.transform.Size()[axis];
        sizes = {current, current, 0};
    }
    // Applies to uncontrolled children too: they get a larger slot, not a larger size.
    if (axis == 0 ? childForceExpandWidth : childForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::SetAcross(int axis, float size) {
    const float room = size - padding.Along(axis);
    for (SceneObject* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // With room for 200 and a preferred size of 120, a rigid child gets 120 and a flexible one
        // 200. The inner `max` keeps the upper bound from falling below the lower one, which
        // `clamp` requires; a child whose least exceeds the room overflows.
        const float given =
            Controls(axis)
                ? std::clamp(room, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? room : sizes.preferred))
                : child->transform.Size()[axis];
        const float position = padding.Before(axis) + (room - given) * AlignmentAlong(axis);
        SetChildAlongAxis(child->transform, axis, position, Controls(axis) ? std::optional(given) : std::nullopt);
    }
}

void LinearLayoutGroup::SetAlong(int axis, float size) {
    const float min = totalMin[axis], preferred = totalPreferred[axis], flexible = totalFlexible[axis];
    // With a least of 100, a preferred of 200 and a size of 150 this is 0.5, so each child gets
    // halfway between its own two sizes. Equal totals give 1 and avoid dividing by zero; below the
    // least it stays 0 and the children run past the edge.
    const float towardsPreferred = preferred > min ? Clamp01((size - min) / (preferred - min)) : 1;
    // A size of 300 against a preferred 200 and a flexible total of 2 gives 50 for each unit.
    const float perFlexible = size > preferred && flexible > 0 ? (size - preferred) / flexible : 0;
    float position = padding.Before(axis);
    // Flexible children use up the spare room, so there is something to align only without them.
    if (flexible == 0 && size > preferred)
        position += (size - preferred) * AlignmentAlong(axis);
    for (SceneObject* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float share = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (Controls(axis)) {
            SetChildAlongAxis(child->transform, axis, position, share);
        } else {
            // The child keeps its size and is aligned inside its share: 50 wide in a share of 80,
            // centred, it moves by 15.
            const float own = child->transform.Size()[axis];
            SetChildAlongAxis(child->transform, axis, position + (share - own) * AlignmentAlong(axis), std::nullopt);
        }
        position += share + spacing;
    }
}
