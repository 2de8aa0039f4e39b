/*
 * Sends pointer clicks and clicks from code through one interactability check.
 */
#include "engine/ui/Button.h"

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractableNow())
        onClick.Invoke();
}
