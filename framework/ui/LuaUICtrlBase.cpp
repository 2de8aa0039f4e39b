/*
 * Registers the view components of script-driven screens and sub-screens.
 */
#include "framework/ui/LuaUICtrlBase.h"

REGISTER_COMPONENT(LuaUICtrlBase);
REGISTER_COMPONENT(LuaSubCtrlBase);
