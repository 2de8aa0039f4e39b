/*
 * Registers the empty view component and its screen with the framework.
 */
#include "game/screens/loading/LoadedPanelScreen.h"

REGISTER_COMPONENT(LoadedPanelCtrl);
REGISTER_SCREEN(LoadedPanelScreen);
