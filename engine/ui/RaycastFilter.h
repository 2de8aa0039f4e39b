#pragma once

#include "engine/base/Math.h"

class Camera;

/// Lets a component refuse pointer hits on the graphics of its object and below it, such as a cut-out that lets
/// taps through to what lies beneath. A refused graphic is passed over, and the search goes on below it.
class RaycastFilter {
public:
    /// `camera` is the one that sees the canvas; null when there is none.
    virtual bool IsRaycastLocationValid(Vec2 screen, const Camera* camera) const = 0;

protected:
    ~RaycastFilter() = default;
};
