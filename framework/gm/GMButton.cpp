/*
 * Connects the button on the same object to the creation of the GMGUI window; without a Button
 * nothing is connected.
 */
#include "framework/gm/GMButton.h"

#include "engine/ui/Button.h"
#include "framework/gm/GMGUI.h"

REGISTER_COMPONENT(GMButton);

void GMButton::Start() {
    if (const Ref<Button> button = Object().GetComponent<Button>())
        button->onClick.AddListener(Weak([] { GMGUI::CreateInstance(); }));
}
