/*
 * Fits the main camera to the screen, fills the loading bar, opens the three playing screens and
 * starts the music. OnLoadAsset is broadcast last, after the screens have been asked for.
 */
#include "game/core/launch/GameState.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Display.h"
#include "framework/core/CameraManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/AudioMgr.h"
#include "game/core/EventManager.h"
#include "game/core/launch/LoginState.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/features/UIFurnctionsModuleScreen.h"
#include "game/screens/hub/MainPanelScreen.h"

#include <optional>

namespace {

/// The main camera's size before any fit, so that a second entry after a restart fits from the same start.
std::optional<float> firstSize;

} // namespace

float GameState::FittedSize(float size, float ratio) {
    // On narrow screens size times ratio stays constant, and with it the visible width: size 10
    // becomes about 9.24 at ratio 0.5 and 11.55 at 0.4.
    return ratio < narrowRatio ? size * canvasRatio / ratio : size;
}

void GameState::OnEnter(const std::shared_ptr<StateEvent>& /*data*/) {
    const Vec2 screen = Display::Get().Size();
    // The height is tested because the ratio divides by it.
    if (const Ref<Camera> camera = CameraManager::Instance().MainCamera; camera && screen.y > 0) {
        if (!firstSize)
            firstSize = camera->orthographicSize;
        camera->orthographicSize = FittedSize(*firstSize, screen.x / screen.y);
    }
    LoginState::SetProgress(1);
    GameUIManager& ui = GameUIManager::Instance();
    ui.OpenUI<MainPanelScreen>();
    ui.OpenUI<UIFurnctionsModuleScreen>();
    ui.OpenUI<CurrencyPanelScreen>();
    AudioMgr::Instance().PlayMusic("music_bgm");
    Game::EventManager::OnLoadAsset.BroadcastMessage();
}
