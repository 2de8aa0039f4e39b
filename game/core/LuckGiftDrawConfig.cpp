/*
 * Rejects the preparation call inherited from the base class with an exception.
 */
#include "game/core/LuckGiftDrawConfig.h"

#include <stdexcept>

void LuckGiftDrawConfig::InitData() {
    throw std::logic_error("LuckGiftDrawConfig has no preparation step");
}
