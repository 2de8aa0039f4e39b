#pragma once

#include "engine/base/Math.h"

/// Id and position arithmetic of the older board. Ids run column by column, bottom to top: id = line * x + y.
class MathTool {
public:
    /// The cell (x, y) of a tile id: (id / line, id mod column).
    static Vec2Int IDExchangePosition(int id, int line, int column);

    /// The tile's local position under the map's centre, `interval` apart, centred on the board.
    static Vec2 IDExchangePosition(int id, int line, int column, float interval);

    /// A number drawn uniformly from 0 to max - 1 from the game's source of chance, so that a seed deals the same
    /// boards.
    static int GetRandomNum(int max);
};
