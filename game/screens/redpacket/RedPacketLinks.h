#pragma once

#include "engine/base/Action.h"

#include <functional>

/// The level red packet's calls into the older map-based board, which fills them when it starts. An entry left
/// empty does nothing or gives nothing: no older board has a map. Main thread only.
struct RedPacketLinks {
    /// Whether the older board has a map, and its start of the next level.
    std::function<bool()> HasOldBoardMap;
    Action<> NextStage;

    /// The one set of links of the run.
    static RedPacketLinks& Get();
};
