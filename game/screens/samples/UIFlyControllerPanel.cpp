/*
 * Registers the fly template's view component and its screen.
 */
#include "game/screens/samples/UIFlyControllerPanel.h"

REGISTER_COMPONENT(UIFlyControllerPanelCtrl);
REGISTER_SCREEN(UIFlyControllerPanel);
