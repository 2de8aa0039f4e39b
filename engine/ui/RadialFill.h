#pragma once

#include "engine/base/Math.h"

#include <array>

/// The part of the unit square that a radial fill covers, as a fan: `points[0]` is the centre it turns about and
/// the rest run along the edge in the direction of the fill. Angles are measured in the square, so a fill of a
/// half about a corner ends exactly at the opposite corner whatever the rectangle's shape.
struct RadialFill {
    std::array<Vec2, 7> points{};
    int count = 0;

    /// `quarters` is 1, 2 or 4 (a corner, an edge, the centre); `origin` 0 to 3 as `FillMethod` names them.
    static RadialFill Of(int quarters, int origin, float amount, bool isClockwise);
};
