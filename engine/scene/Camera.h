#pragma once

#include "engine/scene/SceneObject.h"

NAMED_ENUM(CameraClear, SolidColor, DepthOnly);

/// Shows the objects of some layers over the whole display. It looks along +z from its object's position and is
/// never turned.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels; the z of
/// either is the distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = true;

    /// Half the visible height, in world units.
    float orthographicSize = 5;

    /// The vertical angle of a perspective camera, in degrees.
    float fieldOfView = 60;

    /// Cameras of greater depth draw later, and so on top.
    float depth = 0;

    /// One bit for each layer that the camera sees.
    int cullingMask = -1;

    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor{0, 0, 0, 1};

    COMPONENT_FIELDS(Component, orthographic, orthographicSize, fieldOfView, depth, cullingMask, clear, backgroundColor)

    /// The enabled cameras, by ascending depth.
    static const std::vector<Camera*>& All();

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();

    bool Sees(int layer) const { return (cullingMask >> (layer & 31) & 1) != 0; }
    float Aspect() const;

    /// Half the visible width and height at a distance, in world units.
    Vec2 HalfExtentAt(float distance) const;

    /// From world space to clip space. What lies behind the camera or over 1000 units away is cut off.
    Mat4 ViewProjection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    /// The world point under a screen point, as far away as the transform.
    Vec3 ScreenToWorldPointIn(const Transform& plane, Vec2 screen) const;

    /// The same in the transform's own space; none while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocalPointIn(const Transform& plane, Vec2 screen) const;

    bool RectContainsScreenPoint(const Transform& rect, Vec2 screen) const;

    static constexpr float farDistance = 1000;

private:
    void OnEnable() override;
    void OnDisable() override;
};
