/*
 * Registers the view component of the empty sub-screen template.
 */
#include "game/screens/samples/ItemScreen.h"

REGISTER_COMPONENT(ItemCtrl);
