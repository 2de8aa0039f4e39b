/*
 * Rejects InitData by throwing; the table's rows are plain parsed fields.
 */
#include "game/core/board/ClearRewardConfig.h"

#include <stdexcept>

void ClearRewardConfig::InitData() {
    throw std::logic_error("ClearRewardConfig.InitData is not implemented");
}
