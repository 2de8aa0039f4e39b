/*
 * Registers the mask's view and screen, which need no further code here.
 */
#include "game/screens/tools/UIMaskPanel.h"

REGISTER_COMPONENT(UIMaskPanelCtrl);
REGISTER_SCREEN(UIMaskPanel);
