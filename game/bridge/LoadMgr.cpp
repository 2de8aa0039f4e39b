/*
 * Creates the SDK object when the component starts and answers each no-network event with a dialog
 * that asks the player to check the network and retry.
 */
#include "game/bridge/LoadMgr.h"

#include "framework/core/EventManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkMain.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"

REGISTER_COMPONENT(LoadMgr);

void LoadMgr::Init() {
    SdkMain::CreateInstance();
    EventManager::OnNotReachable.AddEventListener(Weak([this] { OnNotReachable(); }));
}

void LoadMgr::OnNotReachable() {
    // Both actions are empty, so the dialog only informs; it starts no retry from here.
    GameUIManager::Instance().OpenUI<BreakOffPanelScreen>(
        std::make_shared<BreakOffPanelScreenParameter>("当前网络错误，请检查网络后重试", Action<>(), Action<>()));
}
