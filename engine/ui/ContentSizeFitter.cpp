/*
 * Writes the minimum or preferred size of its object's content into its rectangle, one axis per
 * call, leaving the other axis as it was.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutElement.h"

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetOwnLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained)
        return;
    const LayoutSizes sizes = LayoutElement::SizesOf(Object(), axis);
    Vec2 size = GetTransform().Size();
    size[axis] = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    GetTransform().SetSize(size);
}
