#pragma once

#include "engine/scene/Camera.h"
#include "framework/core/SingletonMono.h"

/// The tags that the framework's cameras carry; a camera's tag is the member's name.
NAMED_ENUM(CameraTag, MainCamera = 0, UICamera = 1, Untagged = 2);

/// Owns the game's main camera, and builds the UI camera when the screen manager asks for one.
class CameraManager : public SingletonMono<CameraManager> {
public:
    /// Cameras that it builds are orthographic.
    bool is2D = true;

    COMPONENT_FIELDS(Component, is2D, isAutoBuild)

    Ref<Camera> MainCamera;
    Ref<Camera> UICamera;

    bool IsAutoBuild() const { return isAutoBuild; }

    /// With true, replaces every camera of the scene by a new main camera; the old ones go at the end of the frame.
    void SetIsAutoBuild(bool autoBuild);

    /// A camera on a new object "Camera" under the parent, or at the top level.
    Camera& CreateCamera(const std::string& tag, bool is2d, float depth, Ref<SceneObject> parent = {});
    Camera& CreateMainCamera();

    /// The UI canvas's camera, under the screen manager's object; it sees only the UI layer.
    Camera& CreateUICamera();

protected:
    void Start() override;

private:
    bool isAutoBuild = true;
};
