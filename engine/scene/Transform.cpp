/*
 * Keeps each object's placement and derives its world matrix and size on demand. Setters change
 * the placement and mark the transform and everything below it stale; a getter that needs derived
 * values refreshes first, which refreshes the parents on the way. Top-level objects count as
 * having no parent.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

void Transform::SetPosition(Vec3 position) {
    // Without an invertible parent matrix no local position fits, and the object stays where it
    // is.
    if (const auto local = Parent() ? Parent()->InverseTransformPoint(position) : position)
        SetLocalPosition(*local);
}

Vec3 Transform::LocalPosition() const {
    return placement.offset + Vec3(AnchorOrigin(), 0);
}

void Transform::SetLocalPosition(Vec3 position) {
    Change(placement.offset, position - Vec3(AnchorOrigin(), 0));
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * placement.scale : placement.scale;
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

std::optional<Vec3> Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(LocalToWorld());
    // Rejects zero, subnormal, infinite and NaN determinants, whose inverse would be useless.
    if (!std::isnormal(glm::determinant(basis)))
        return std::nullopt;
    return glm::inverse(basis) * (world - Position());
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    ChangeRect(placement.anchorMin, min);
    ChangeRect(placement.anchorMax, max);
}

Vec2 Transform::Size() const {
    Refresh();
    return size;
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Vec2 min = LocalRect().Min(), max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

unsigned Transform::Revision() const {
    // Refreshing first counts a pending change. Several changes between two calls raise the number
    // once.
    Refresh();
    return revision;
}

void Transform::CopyPlacementFrom(const Transform& other) {
    placement = other.placement;
    Invalidate();
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = object.Parent();
    return parent ? &parent->transform : nullptr;
}

// In a parent 200 wide, anchors at 0.25 and 0.75 span 100; a size delta of -20 then makes the
// width 80.
Vec2 Transform::AnchorSpan() const {
    return Parent() ? Parent()->Size() * (placement.anchorMax - placement.anchorMin) : Vec2(0);
}

Vec2 Transform::AnchorOrigin() const {
    if (!placement.isRect || !Parent())
        return Vec2(0);
    const Vec2 anchor = glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
    // With a parent of 200 by 100, its pivot in the middle and both anchors at (1, 1), this gives
    // (100, 50).
    return (anchor - Parent()->Pivot()) * Parent()->Size();
}

void Transform::Change(Vec3& member, Vec3 value) {
    if (std::exchange(member, value) != value)
        Invalidate();
}

void Transform::ChangeRect(Vec2& member, Vec2 value) {
    const bool wasRect = std::exchange(placement.isRect, true);
    // Becoming a rectangle counts as a change even when the value is the same, because the anchors
    // start to move the position. The exchange must stand first, or the short circuit could skip
    // the assignment.
    if (std::exchange(member, value) != value || !wasRect)
        Invalidate();
}

void Transform::Invalidate() {
    // Stopping here is right only while everything below a stale transform is stale too; otherwise
    // children would keep old matrices.
    if (std::exchange(isStale, true))
        return;
    for (const auto& child : object.Children())
        child->transform.Invalidate();
}

void Transform::Refresh() const {
    if (!isStale)
        return;
    Mat4 matrix = glm::translate(Parent() ? Parent()->LocalToWorld() : Mat4(1), LocalPosition());
    // Each rotation is multiplied on the right, so the last one, about z, acts on a point first.
    for (const int axis : {1, 0, 2})
        if (placement.angles[axis] != 0)
            matrix = glm::rotate(matrix, glm::radians(placement.angles[axis]), glm::mat3(1)[axis]);
    // Everything here is flat, so a depth scale of 0 is harmless as long as it leaves the matrix invertible.
    const Vec3 scale = placement.scale;
    localToWorld = glm::scale(matrix, {scale.x, scale.y, scale.z == 0 ? 1 : scale.z});
    size = AnchorSpan() + placement.sizeDelta;
    isStale = false;
    ++revision;
}
