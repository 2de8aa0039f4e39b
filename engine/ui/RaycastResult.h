#pragma once

#include "engine/scene/Camera.h"

/// One object under a screen point, as the event system finds it.
struct RaycastResult {
    Ref<SceneObject> object;

    /// The camera through which it was seen.
    Ref<Camera> camera;

    /// Where the pointer meets it, in world space, and how far that is from the camera.
    Vec3 worldPosition{0};
    float distance = 0;

    /// A graphic on a canvas, rather than a scene object with a collider.
    bool isUi = false;

    /// For graphics: the canvas order, and the place in drawing order (greater draws later).
    int sortingOrder = 0;
    int drawIndex = 0;
};
