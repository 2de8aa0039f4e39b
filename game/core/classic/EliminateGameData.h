#pragma once

#include <array>
#include <string_view>

/// The older board's constants, made once when its map asset has loaded.
struct EliminateGameData {
    /// The number of tile colours, one sprite each.
    int cubeItemElementCount = 5;
    /// Board dimensions: a tile's column is id / `line`, its row id mod `column`.
    int line = 8;
    int column = 8;
    /// Sprite names, found at "Art/CubeItemSprites/{0}.png".
    std::array<std::string_view, 5> cubeIcon{"brick01", "brick02", "brick03", "brick04", "brick05"};
    float eliminateSpeed = 0.2f;
    /// The distance between neighbouring cells, in world units.
    float cubeInterval = 0.83f;
    /// Seconds after a search before the hinted group changes its look.
    float tipsTime = 2;
    /// Seconds between a clear and the fall; also the clear effect's lifetime and the delay before taps return.
    float cubeDestoryAndDownTime = 0.5f;
    /// Seconds before an empty step after a clear.
    float flyUnitCreatTime = 0.3f;
    float effect_RedpackFlyWaitTime = 0;
    float effect_RedpackFlySpeedTime = 1;
};
