/*
 * Projects the four local corners of an object through a camera and gives the upright box round
 * the results, in pixels from the top left. CameraFor picks the camera and LocalCorners the shape;
 * if either finds nothing, there is no rectangle.
 */
#include "tools/drive/ObjectRect.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Display.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>

namespace {

// A rect object takes its root canvas's event camera. Without one, and for world objects, the last
// camera in the list that sees the layer is taken.
const Camera* CameraFor(const SceneObject& object) {
    if (object.transform.IsRect())
        if (Canvas* canvas = object.GetComponentInParent<Canvas>().Get())
            if (const Camera* camera = canvas->RootCanvas().EventCamera())
                return camera;
    for (auto camera = Camera::All().rbegin(); camera != Camera::All().rend(); ++camera)
        if ((*camera)->Sees(object.layer))
            return *camera;
    return nullptr;
}

/// The local corners of what the object shows.
std::optional<std::array<Vec3, 4>> LocalCorners(const SceneObject& object) {
    Rect local;
    // The first match decides, so a collider hides the size of a sprite on the same object.
    if (object.transform.IsRect()) {
        local = object.transform.LocalRect();
    } else if (const BoxCollider* collider = object.FindComponent<BoxCollider>()) {
        local = Rect::FromCorners(Vec2(collider->center - collider->size / 2.0f),
                                  Vec2(collider->center + collider->size / 2.0f));
    } else if (const SpriteRenderer* sprite = object.FindComponent<SpriteRenderer>(); sprite && sprite->sprite) {
        const Vec2 size = sprite->DrawnSize();
        local = Rect::FromCorners(-size / 2.0f, size / 2.0f);
    } else {
        return std::nullopt;
    }
    return std::array<Vec3, 4>{Vec3(local.Min(), 0), Vec3(local.x, local.y + local.height, 0), Vec3(local.Max(), 0),
                               Vec3(local.x + local.width, local.y, 0)};
}

} // namespace

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    const Camera* camera = CameraFor(object);
    const std::optional<std::array<Vec3, 4>> corners = LocalCorners(object);
    if (!camera || !corners)
        return std::nullopt;
    // Starts inside out, so that the first corner sets both bounds.
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec3& corner : *corners) {
        const Vec3 screen = camera->WorldToScreenPoint(object.transform.TransformPoint(corner));
        low = glm::min(low, Vec2(screen));
        high = glm::max(high, Vec2(screen));
    }
    const float height = static_cast<float>(Display::Get().Height());
    // The flip swaps the edges: with a height of 1000, y from 200 to 300 becomes 700 to 800.
    return Rect::FromCorners({low.x, height - high.y}, {high.x, height - low.y});
}
