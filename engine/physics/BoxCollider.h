#pragma once

#include "engine/scene/Component.h"

struct Ray;

/// A box in its object's own space that rays can hit, so that scene objects such as the board's tiles take
/// pointer events. It turns and scales with its object.
class BoxCollider : public Component {
public:
    /// The box's middle and its full extent, in the object's own units. A zero depth makes a flat card.
    Vec3 center{0};
    Vec3 size{1};

    COMPONENT_FIELDS(Component, center, size)

    /// The colliders that are enabled on active objects, in the order in which they were enabled.
    static const std::vector<BoxCollider*>& All();

    /// How far along the ray, in world units, the ray enters the box; none when it misses, or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
