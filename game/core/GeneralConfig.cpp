/*
 * Refuses `InitData` with an exception; timings are read from the parsed rows.
 */
#include "game/core/GeneralConfig.h"

#include <stdexcept>

void GeneralConfig::InitData() {
    throw std::logic_error("GeneralConfig has no preparation step");
}
