#pragma once

#include "framework/core/SingletonTemplate.h"
#include "game/bridge/EcpmPlayer.h"

/// The game's locally kept values. Main thread only.
class GameGlobeData : public SingletonTemplate<GameGlobeData> {
public:
    /// The player's eCPM, against which the withdrawal tiers are filtered.
    EcpmPlayer ecpm;
};
