/*
 * Registers the component type; its switch is defined with the class.
 */
#include "game/core/EditorConfigMgr.h"

REGISTER_COMPONENT(EditorConfigMgr);
