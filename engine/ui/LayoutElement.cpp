/*
 * Answers a layout's two questions about a child: which sizes it wants along an axis, and whether
 * to skip it. Enabled sources on the object are merged by taking the largest of each value; an
 * enabled element then replaces single values, so an override can also make a size smaller.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSource.h"

#include <algorithm>

REGISTER_COMPONENT(LayoutElement);

namespace {

// Zero counts as an override: 0 replaces the content's value, -1 leaves it.
void Override(float& value, float with) {
    if (with >= 0)
        value = with;
}

} // namespace

LayoutSizes LayoutElement::SizesOf(const SceneObject& object, int axis) {
    LayoutSizes sizes;
    const LayoutElement* element = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        if (const auto* source = dynamic_cast<const LayoutSource*>(component.get())) {
            sizes.min = std::max(sizes.min, source->MinSize()[axis]);
            sizes.preferred = std::max(sizes.preferred, source->PreferredSize()[axis]);
            sizes.flexible = std::max(sizes.flexible, source->FlexibleSize()[axis]);
        } else if (const auto* found = dynamic_cast<const LayoutElement*>(component.get())) {
            // With several enabled elements on one object, the last in component order wins.
            element = found;
        }
    }
    if (element) {
        Override(sizes.min, axis == 0 ? element->minWidth : element->minHeight);
        Override(sizes.preferred, axis == 0 ? element->preferredWidth : element->preferredHeight);
        Override(sizes.flexible, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
    }
    // Comes after the overrides, which can raise the least alone: a `minWidth` of 100 over content
    // that prefers 60 gives a preferred width of 100.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutElement::IsIgnored(const SceneObject& object) {
    const LayoutElement* element = object.FindComponent<LayoutElement>();
    return element && element->IsEnabled() && element->ignoreLayout;
}
