#pragma once

#include "engine/scene/Component.h"

/// Cuts off the drawing of every graphic on its object and below it at its rectangle. Nested masks clip to the
/// part that they share.
class RectMask2D final : public Component {
public:
    /// The rectangle in world space; the upright box around it when it is turned.
    Rect WorldRect() const;

    /// The intersection of the enabled masks on the object and above it; none when there is no mask.
    static std::optional<Rect> ClipOf(const SceneObject& object);
};
