#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <vector>

class BoxCollider;
class Camera;

/// A half-line in world space. The direction has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};

    /// From the ray's origin, in world units.
    float distance = 0;
};

/// Rays against the scene's colliders.
namespace Physics {

/// Every mask bit set: all layers.
constexpr int allLayers = -1;

/// The nearest hit within `maxDistance` on the layers of `layerMask`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask = allLayers);

/// Every hit within `maxDistance` on the layers of `layerMask`, nearest first, into `hits` (which is emptied first).
void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits);

/// The ray from a camera through a screen point: straight ahead for an orthographic camera, from the camera's
/// position for a perspective one.
Ray ScreenPointToRay(const Camera& camera, Vec2 screen);

} // namespace Physics
