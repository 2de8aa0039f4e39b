/*
 * Converts between world, viewport and screen points, and builds the clip-space matrix, for
 * cameras that look along +z and never turn. Both the matrix and the conversions rest on
 * `HalfExtentAt`, so a point maps to the same place either way. Screen points are viewport points
 * scaled by the size that `Display` holds. Enabling and disabling maintain one shared list, which
 * `All` puts in depth order when asked and `Main` searches.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Display.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

REGISTER_COMPONENT(Camera);

namespace {

// Owns nothing: a camera is in here from its `OnEnable` to its `OnDisable`.
std::vector<Camera*> enabledCameras;

} // namespace

// `depth` can be set at any time, so the order is checked at each call. Cameras of equal depth
// keep the order in which they were enabled.
const std::vector<Camera*>& Camera::All() {
    // A stable sort allocates, and the order hardly ever changes.
    if (!std::ranges::is_sorted(enabledCameras, {}, &Camera::depth))
        std::ranges::stable_sort(enabledCameras, {}, &Camera::depth);
    return enabledCameras;
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All())
        if (camera->Object().tag == "MainCamera")
            return camera;
    return {};
}

float Camera::Aspect() const {
    return Display::Get().Aspect();
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::ViewProjection() const {
    constexpr float nearDistance = 0.1f;
    const Vec2 half = HalfExtentAt(nearDistance);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, farDistance)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearDistance, farDistance);
    // A translation is the whole view matrix, since the camera has no rotation to undo.
    return glm::translate(projection, -GetTransform().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 offset = world - GetTransform().Position();
    // With an orthographic size of 5 and an aspect of 2, the half extent is (10, 5), so an offset
    // of (5, 2.5) gives (0.75, 0.75).
    return {Vec2(offset) / HalfExtentAt(offset.z) / 2.0f + 0.5f, offset.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return GetTransform().Position() + Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Display::Get().Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Display::Get().Size(), 1));
}

Vec3 Camera::ScreenToWorldPointIn(const Transform& plane, Vec2 screen) const {
    return ScreenToWorldPoint({screen, plane.Position().z - GetTransform().Position().z});
}

std::optional<Vec2> Camera::ScreenToLocalPointIn(const Transform& plane, Vec2 screen) const {
    return plane.InverseTransformPoint(ScreenToWorldPointIn(plane, screen));
}

bool Camera::RectContainsScreenPoint(const Transform& rect, Vec2 screen) const {
    const std::optional<Vec2> local = ScreenToLocalPointIn(rect, screen);
    return local && rect.LocalRect().Contains(*local);
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}
