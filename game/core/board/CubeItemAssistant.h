#pragma once

#include "game/core/board/ClearConfigData.h"

#include <optional>

/// The rows in use of the table "ClearConfig", cached for the run of the engine.
class CubeItemAssistant {
public:
    /// The rows in use in table order, taken from the cached table on the first call that finds rows in it. A table
    /// without rows in use, as a failed load leaves it, is read again at the next call.
    static const std::vector<ClearConfigData::ClearConfigInfo>& cubeList();

    /// The sprite addresses of the first five rows in use, in row order; fewer when the table has fewer.
    static std::vector<std::string> ReadConfig();

    /// Forgets the rows; at each shutdown of the engine, so that a later run reads its own table.
    static void Forget() { rows.reset(); }

private:
    static inline std::optional<std::vector<ClearConfigData::ClearConfigInfo>> rows;
};
