/*
 * Registers VintaroUpdater as a component type; it adds no behaviour.
 */
#include "framework/core/VintaroUpdater.h"

REGISTER_COMPONENT(VintaroUpdater);
