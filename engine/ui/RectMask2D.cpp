/*
 * Works out the clipping rectangle for an object by walking up its ancestors and intersecting the
 * world rectangles of the enabled masks.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

REGISTER_COMPONENT(RectMask2D);

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give an empty one, not a negative size: for 0 to 10 and 20 to
    // 30, the upper end 10 is raised to 20.
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

} // namespace

Rect RectMask2D::WorldRect() const {
    const auto corners = GetTransform().WorldCorners();
    Vec2 min(corners[0]), max(corners[0]);
    for (const Vec3& corner : corners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Rect::FromCorners(min, max);
}

// No value means unclipped, while an empty rectangle means that nothing is left to show.
std::optional<Rect> RectMask2D::ClipOf(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const SceneObject* node = &object; node; node = node->Parent())
        if (const RectMask2D* mask = node->FindComponent<RectMask2D>(); mask && mask->IsEnabled())
            clip = clip ? Intersect(*clip, mask->WorldRect()) : mask->WorldRect();
    return clip;
}
