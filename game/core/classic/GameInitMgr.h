#pragma once

#include "framework/core/SingletonMono.h"

/// Sets up taps for the older board: the click trigger passes on only clicks seen through the main camera on the
/// layer "Cube", where the tiles are.
class GameInitMgr : public SingletonMono<GameInitMgr> {
public:
    void Init() override;

    /// The camera mask of the layer "Cube"; 0 when the scene names no such layer.
    static int CubeMask();
};
