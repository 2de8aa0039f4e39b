#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/SceneEvent.h"
#include "framework/core/SingletonMono.h"

/// The one component that the first scene must hold. Its creation brings the framework up in a fixed order
/// (versions, cameras, UI root, device monitor) and hands over to the game through `EventManager::OnLaunch` and
/// `onLaunchApplication`. Afterwards it drives the serial task queue every frame and turns keys, touches, pause
/// and resume into framework events.
class Launcher : public SingletonMono<Launcher> {
public:
    /// Chooses the staging backend and its debug set-up instead of the production ones.
    bool isDebug = false;

    /// The reference resolution of the UI canvas's scaler.
    Vec2 vecCanvas{0, 0};

    /// The UI root, instantiated at start.
    std::shared_ptr<Template> ui;
    Ref<SceneObject> log;

    /// Set by the first pause notice; pause and resume are reported only after it.
    bool isInit = false;
    bool isEnableLua = false;
    bool isAutoBuildCamera = true;

    /// Bound in the scene to the game's launcher.
    SceneEvent onLaunchApplication;

    COMPONENT_FIELDS(Component, isDebug, vecCanvas, ui, log, isInit, isEnableLua, isAutoBuildCamera,
                     onLaunchApplication)

    void Init() override;
    void InitUISystem();
    void InitLogView() {}

protected:
    void OnApplicationPause(bool pause) override;
    void LateUpdate() override;

private:
    void RaiseKeys() const;
    void RaiseTouches();

    Vec2 lastPointer{0};
};
