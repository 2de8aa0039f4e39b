/*
 * Instantiates a card, hands its canvas the camera that draws the game, places it at once and ties
 * its two buttons to the caller's actions. When there is no card or no canvas, the close action
 * stands in for the player's answer.
 */
#include "sandbox/sdk/SandboxCard.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

void Bind(const Ref<SceneObject>& card, std::string_view name, const Action<>& action) {
    const Ref<SceneObject> node = card->FindDescendant(name);
    Button* button = node ? node->FindComponent<Button>() : nullptr;
    // A card may lack one of the buttons, such as a notice that can only be closed.
    if (!button)
        return;
    // The listener copies the handle and the action, because Show has returned by the time of a
    // tap.
    button->onClick.AddListener([card, action] {
        if (card)
            card->Destroy();
        action();
    });
}

} // namespace

Camera* SandboxCard::UiCamera() {
    for (Camera* camera : Camera::All())
        if (camera->Object().tag == "UICamera")
            return camera;
    return Camera::Main().Get();
}

void SandboxCard::Show(const std::string& address, Action<> onConfirm, Action<> onClose) {
    const Ref<SceneObject> card = Assets::Get().Instantiate(address);
    Canvas* canvas = card ? card->FindComponent<Canvas>() : nullptr;
    if (!canvas) {
        Log::Error("The sandbox's view {0} has no canvas to be shown on", address);
        if (card)
            card->Destroy();
        onClose();
        return;
    }
    canvas->worldCamera = UiCamera();
    // Enabled in front of the main camera, the card would take taps off the screen until the frame's end.
    canvas->Place();
    Bind(card, "btn_SandboxConfirm", onConfirm);
    Bind(card, "btn_SandboxClose", onClose);
}
