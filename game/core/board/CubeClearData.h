#pragma once

#include "engine/base/Fields.h"

/// The timings of a level's clears, in seconds. The level start replaces the defaults with the server's.
struct CubeClearData {
    /// The interval between tile clears for groups of 4 or fewer, of 5 to 14, and of 15 or more.
    double lowCountClearSpeed = 0.1;
    double normalCountClearSpeed = 0.06;
    double highCountClearSpeed = 0.02;

    /// From the start of a tile's clear effect: the tile hides.
    double effect_ScaleCreatTime = 0.05;
    double effect_ExplodCreatTime = 0.1;

    /// From the start, after the clear effect's own time: the stars burst, and the red packet sets off.
    double effect_StarCreatTime = 0.2;
    double effect_RedpackCreatTime = 0.4;

    /// The red packet's wait before it flies, and its flight.
    double effect_RedpackFlyWaitTime = 0.6;
    double effect_RedpackFlySpeedTime = 1.2;

    FIELDS(lowCountClearSpeed, normalCountClearSpeed, highCountClearSpeed, effect_ScaleCreatTime,
           effect_ExplodCreatTime, effect_StarCreatTime, effect_RedpackCreatTime, effect_RedpackFlyWaitTime,
           effect_RedpackFlySpeedTime)

    /// The interval between tile clears for a group of `count` tiles.
    double ClearSpeed(int count) const;

    /// Every how many tiles of a group of `count` the clear sound plays, from the first tile on.
    static int SoundPeriod(int count);
};
