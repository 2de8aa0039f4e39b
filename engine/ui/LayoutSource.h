#pragma once

#include "engine/base/Math.h"

/// What a component on an object tells the layouts about the size that its content wants, in canvas units: a text,
/// an image, a layout group. The layouts ask for widths first and set them, then for heights, so a height may
/// depend on the rectangle's current width (a text that wraps).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual Vec2 PreferredSize() const = 0;

    /// The least it can be given.
    virtual Vec2 MinSize() const { return Vec2(0); }

    /// How much of the room that is left over it takes, against its siblings; 0 for none.
    virtual Vec2 FlexibleSize() const { return Vec2(0); }
};
