#pragma once

#include "engine/scene/Component.h"

/// The sizes that a layout reads from a child along one axis, in canvas units.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Overrides what the content of its object tells the layouts. A value below 0 leaves it to the content.
class LayoutElement : public Component {
public:
    /// The layout groups above pass over the object and leave it where it is.
    bool ignoreLayout = false;

    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    COMPONENT_FIELDS(Component, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                     flexibleHeight)

    /// The largest of what the content on the object tells (`LayoutSource`), overridden by an enabled element.
    /// The preferred size is never below the least. `axis` is 0 for widths and 1 for heights.
    static LayoutSizes SizesOf(const SceneObject& object, int axis);

    /// True when an enabled element on the object ignores layout.
    static bool IsIgnored(const SceneObject& object);
};
