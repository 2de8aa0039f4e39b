#pragma once

#include "framework/core/SingletonTemplate.h"
#include "game/core/PlayerGameData.h"

/// The game's shared data from the backend. Main thread only.
class GameDataManager : public SingletonTemplate<GameDataManager> {
public:
    /// The player record; an empty one until the backend has sent the first.
    PlayerGameData Userdata;
};
