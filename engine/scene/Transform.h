#pragma once

#include "engine/base/Math.h"

#include <array>

class SceneObject;

/// Where a scene object stands: x to the right, y up, z into the screen. Angles are degrees, and a positive angle
/// about z turns anticlockwise.
///
/// Every transform can also be a rectangle, placed by anchors inside its parent's rectangle. Its position is then
/// that of its pivot.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);

    /// Applied about z, then x, then y. Angles are kept as given, not wrapped to 0..360.
    Vec3 LocalEulerAngles() const { return placement.angles; }
    void SetLocalEulerAngles(Vec3 angles) { Change(placement.angles, angles); }
    void Rotate(Vec3 angles) { SetLocalEulerAngles(placement.angles + angles); }

    Vec3 LocalScale() const { return placement.scale; }
    void SetLocalScale(Vec3 scale) { Change(placement.scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// The product of the scales up the hierarchy.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

    /// None while the transform is scaled to nothing.
    std::optional<Vec3> InverseTransformPoint(Vec3 world) const;

    /// True once a size, an anchor or a pivot has been set.
    bool IsRect() const { return placement.isRect; }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return placement.offset; }
    void SetAnchoredPosition(Vec2 position) { Change(placement.offset, Vec3(position, placement.offset.z)); }

    /// Corners in the parent's rectangle: (0, 0) is its bottom left and (1, 1) its top right.
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 pivot) { ChangeRect(placement.pivot, pivot); }

    /// The size beyond the span of the anchors; the size itself when the anchors coincide.
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { ChangeRect(placement.sizeDelta, sizeDelta); }

    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// The rectangle in the transform's own space, around the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-Size() * Pivot(), Size() * (1.0f - Pivot())); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Changes whenever the world matrix or the size may have changed; for caches.
    unsigned Revision() const;

    void CopyPlacementFrom(const Transform& other);

private:
    friend class SceneObject;

    struct Placement {
        Vec3 offset{0};
        Vec3 angles{0};
        Vec3 scale{1};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{0};
        bool isRect = false;
    };

    const Transform* Parent() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorOrigin() const;
    void Change(Vec3& member, Vec3 value);
    void ChangeRect(Vec2& member, Vec2 value);
    void Invalidate();
    void Refresh() const;

    SceneObject& object;
    Placement placement;

    // Below a stale transform, every transform is stale.
    mutable bool isStale = true;
    mutable unsigned revision = 0;
    mutable Vec2 size{0};
    mutable Mat4 localToWorld{1};
};
