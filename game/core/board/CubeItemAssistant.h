#pragma once

#include "game/core/board/ClearConfigData.h"

#include <optional>

/// The rows in use of the table "ClearConfig", cached for the run.
class CubeItemAssistant {
public:
    /// The rows in use in table order, taken from the cached table on the first call that finds it.
    static const std::vector<ClearConfigData::ClearConfigInfo>& cubeList();

    /// The sprite addresses of the first five rows in use, in row order; fewer when the table has fewer.
    static std::vector<std::string> ReadConfig();

private:
    static inline std::optional<std::vector<ClearConfigData::ClearConfigInfo>> rows;
};
