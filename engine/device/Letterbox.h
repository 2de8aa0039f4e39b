#pragma once

#include "engine/base/Math.h"

/// Where a picture of fixed shape lies when it is fitted, as large as it goes, into an area of another shape.
struct Letterbox {
    /// The picture's corner in the area, in the area's units, measured from the area's corner on the same side.
    Vec2 offset{0};

    /// Area units per picture unit.
    float scale = 1;

    static Letterbox Fit(Vec2 picture, Vec2 area);

    /// From a point of the area to the same point of the picture, both measured from the same corner.
    Vec2 ToPicture(Vec2 areaPoint) const { return (areaPoint - offset) / scale; }
};
