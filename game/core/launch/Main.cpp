/*
 * Puts the loading screen up before entering the splash state, so that the managers made there and
 * the change to the SDK login happen behind it.
 */
#include "game/core/launch/Main.h"

#include "engine/ui/CanvasScaler.h"
#include "framework/core/StateMachine.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/launch/SplashState.h"
#include "game/screens/loading/LoadingPanelScreen.h"

REGISTER_COMPONENT(Main);
REGISTER_METHOD(Main, StartGame);

void Main::StartGame() {
    GameUIManager& ui = GameUIManager::Instance();
    if (CanvasScaler* scaler = ui.canvasScaler())
        scaler->matchWidthOrHeight = 1;
    ui.OpenUI<LoadingPanelScreen>();
    StateMachine::InitState<SplashState>();
}
