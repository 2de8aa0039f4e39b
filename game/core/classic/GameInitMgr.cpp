/*
 * Binds the click trigger, when the component starts, to the main camera and a mask built from one
 * named layer.
 */
#include "game/core/classic/GameInitMgr.h"

#include "framework/core/CameraManager.h"
#include "framework/ui/SimpleEventTrigger.h"

REGISTER_COMPONENT(GameInitMgr);

void GameInitMgr::Init() {
    SingletonMono::Init();
    SimpleEventTrigger::Instance().BindCamera(CameraManager::Instance().MainCamera, CubeMask());
}

int GameInitMgr::CubeMask() {
    const int layer = Scene::Get().LayerNumber("Cube");
    // Layer 3 gives the mask 8; a negative number is no valid shift count, so it becomes 0.
    return layer < 0 ? 0 : 1 << layer;
}
