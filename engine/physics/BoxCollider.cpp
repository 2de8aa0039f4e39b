#include "engine/physics/BoxCollider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

REGISTER_COMPONENT(BoxCollider);

namespace {

std::vector<BoxCollider*> enabledColliders;

/// The span of ray distances inside one pair of parallel faces; empty when the ray runs outside them.
bool ClipToSlab(float origin, float direction, float low, float high, float& enter, float& leave) {
    if (direction == 0)
        return origin >= low && origin <= high;
    float near = (low - origin) / direction;
    float far = (high - origin) / direction;
    if (near > far)
        std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    return enter <= leave;
}

} // namespace

const std::vector<BoxCollider*>& BoxCollider::All() {
    return enabledColliders;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    if (glm::determinant(glm::mat3(toWorld)) == 0)
        return std::nullopt;
    // The box is tested in its own space, where it stands upright; the world distance comes from the point.
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = toLocal * Vec4(ray.origin, 1);
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 low = center - size / 2.0f;
    const Vec3 high = center + size / 2.0f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
        if (!ClipToSlab(origin[axis], direction[axis], low[axis], high[axis], enter, leave))
            return std::nullopt;
    if (enter < 0)
        return std::nullopt;
    const Vec3 world = toWorld * Vec4(origin + direction * enter, 1);
    return glm::distance(world, ray.origin);
}

void BoxCollider::OnEnable() {
    enabledColliders.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(enabledColliders, this);
}
