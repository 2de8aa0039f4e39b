/*
 * Opens the sample's script-driven screen through GameUIManager, which gets the address as a
 * string.
 */
#include "framework/ui/LuaSampleMain.h"

#include "engine/scene/SceneEvent.h"
#include "framework/ui/GameUIManager.h"

REGISTER_COMPONENT(LuaSampleMain);
REGISTER_METHOD(LuaSampleMain, OpenSample);

void LuaSampleMain::OpenSample() {
    GameUIManager::Instance().OpenLuaUI(std::string(screen));
}
