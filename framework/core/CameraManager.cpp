/*
 * Builds the main and UI cameras through one shared helper and keeps a reference to the pair in
 * use. The main camera clears to solid black at depth 0; the UI camera has depth 1 and clears only
 * depth, so the main camera's picture stays visible beneath the interface. Start settles which
 * pair the game uses and takes the UI camera from the screen manager rather than building one.
 */
#include "framework/core/CameraManager.h"

#include "engine/scene/Scene.h"
#include "framework/core/OrvaneLayerMask.h"
#include "framework/ui/GameUIManager.h"

REGISTER_COMPONENT(CameraManager);

void CameraManager::SetIsAutoBuild(bool autoBuild) {
    isAutoBuild = autoBuild;
    if (!autoBuild)
        return;
    // The replacement is made after this loop, so it is never among the cameras being destroyed.
    for (const Ref<Camera>& camera : Scene::Get().FindAll<Camera>())
        camera->Object().Destroy();
    MainCamera = &CreateMainCamera();
}

Camera& CameraManager::CreateCamera(const std::string& tag, bool /*is2d*/, float depth, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = SceneObject::Create("Camera", parent);
    Camera& camera = *object->AddComponent<Camera>();
    object->tag = tag;
    camera.orthographic = is2D;
    camera.depth = depth;
    return camera;
}

Camera& CameraManager::CreateMainCamera() {
    Camera& camera = CreateCamera(std::string(EnumName(CameraTag::MainCamera)), is2D, 0);
    camera.Object().name = "MainCamera";
    camera.clear = CameraClear::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    camera.GetTransform().SetPosition({0, 0, -1});
    if (is2D)
        camera.orthographicSize = 10;
    else
        camera.fieldOfView = 60;
    camera.cullingMask = OrvaneLayerMask::CullingMask(EOrvaneLayer::Default);
    return camera;
}

Camera& CameraManager::CreateUICamera() {
    Camera& camera =
        CreateCamera(std::string(EnumName(CameraTag::UICamera)), is2D, 1, &GameUIManager::Instance().Object());
    camera.clear = CameraClear::DepthOnly;
    camera.orthographicSize = 10;
    camera.cullingMask = OrvaneLayerMask::CullingMask(EOrvaneLayer::UI);
    camera.GetTransform().SetPosition({1000, 0, -1});
    // The UI camera is recorded here, while CreateMainCamera leaves storing its result to the
    // caller.
    UICamera = &camera;
    return camera;
}

void CameraManager::Start() {
    // A camera that the automatic build made is kept: the scene's main camera may be one that the build is
    // destroying at the end of this very frame.
    if (!MainCamera || !isAutoBuild) {
        // A scene with no main camera of its own gets a built one, so MainCamera is set either
        // way.
        const Ref<Camera> scene = Camera::Main();
        MainCamera = scene ? scene : Ref<Camera>(&CreateMainCamera());
    }
    UICamera = &GameUIManager::Instance().uiCamera();
}
