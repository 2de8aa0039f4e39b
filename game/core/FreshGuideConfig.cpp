/*
 * Refuses `InitData` with an exception; the parsed rows are read directly.
 */
#include "game/core/FreshGuideConfig.h"

#include <stdexcept>

void FreshGuideConfig::InitData() {
    throw std::logic_error("FreshGuideConfig has no preparation step");
}
