#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace {

/// Calls `onHit(collider, distance)` for each collider on the mask's layers that the ray enters in range.
template <class OnHit>
void ForEachHit(const Ray& ray, float maxDistance, int layerMask, OnHit onHit) {
    for (BoxCollider* collider : BoxCollider::All()) {
        if ((layerMask >> (collider->Object().layer & 31) & 1) == 0)
            continue;
        if (const std::optional<float> distance = collider->Intersect(ray); distance && *distance <= maxDistance)
            onHit(*collider, *distance);
    }
}

} // namespace

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layerMask, [&](BoxCollider& collider, float distance) {
        if (!nearest || distance < nearest->distance)
            nearest = RaycastHit{&collider, ray.PointAt(distance), distance};
    });
    return nearest;
}

void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits) {
    hits.clear();
    // Inserting in order keeps equal distances in enabling order, and allocates nothing once the list has grown.
    ForEachHit(ray, maxDistance, layerMask, [&](BoxCollider& collider, float distance) {
        const auto place = std::ranges::upper_bound(hits, distance, {}, &RaycastHit::distance);
        hits.insert(place, {&collider, ray.PointAt(distance), distance});
    });
}

Ray ScreenPointToRay(const Camera& camera, Vec2 screen) {
    if (camera.orthographic)
        return {camera.ScreenToWorldPoint({screen, 0}), {0, 0, 1}};
    const Vec3 eye = camera.GetTransform().Position();
    return {eye, glm::normalize(camera.ScreenToWorldPoint({screen, 1}) - eye)};
}

} // namespace Physics
