#pragma once

#include "engine/scene/Camera.h"

NAMED_ENUM(CanvasRenderMode, ScreenSpaceCamera, WorldSpace);

/// The root of a tree of graphics. In screen-space mode it stands in front of its camera and fills the display;
/// its rectangle is then the display's size divided by `ScaleFactor`.
class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;

    /// The camera that sees the canvas; a screen-space canvas without one uses the main camera.
    Ref<Camera> worldCamera;

    /// How far in front of the camera a screen-space canvas stands, in world units.
    float planeDistance = 100;

    /// A nested canvas keeps its parent's order unless this is set.
    bool overrideSorting = false;
    int sortingOrder = 0;

    COMPONENT_FIELDS(Component, renderMode, worldCamera, planeDistance, overrideSorting, sortingOrder)

    /// The order that the graphics below it draw with.
    int EffectiveSortingOrder() const;

    /// The outermost canvas above this one, or this one.
    Canvas& RootCanvas();

    /// The camera that draws it and converts pointer positions for it; null when there is none.
    Camera* EventCamera() const;

    /// Display pixels per canvas unit; the scaler sets it.
    float ScaleFactor() const { return scaleFactor; }

    /// Ignores a factor that is not above 0.
    void SetScaleFactor(float factor);

    /// How many sprite pixels make one canvas unit at a sprite's own pixels per unit; the scaler sets it.
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    /// The nearest enabled canvas on the object or above it; null when there is none.
    static Canvas* Of(const SceneObject& object);

    /// Puts a screen-space root canvas in front of its camera and sizes it to the display. It runs on enabling
    /// and after every frame's updates; a caller that has just given the canvas another camera runs it at once,
    /// so that taps in the same frame meet the canvas where it is drawn.
    void Place();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Canvas* ParentCanvas() const;

    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
};
