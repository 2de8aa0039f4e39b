#pragma once

#include "engine/scene/SceneObject.h"
#include "game/bridge/SdkSingletonMono.h"

/// Placed in a scene: makes `SdkMain` and shows the network-error dialog whenever the device reports no network.
class LoadMgr final : public SdkSingletonMono<LoadMgr> {
public:
    /// Set in the scene; not read.
    Ref<SceneObject> CubeClearControl;

    COMPONENT_FIELDS(Component, CubeClearControl)

    void Init() override;

private:
    void OnNotReachable();
};
