#include "game/core/classic/MathTool.h"

#include "engine/base/Random.h"

Vec2Int MathTool::IDExchangePosition(int id, int line, int column) {
    return {id / line, id % column};
}

Vec2 MathTool::IDExchangePosition(int id, int line, int column, float interval) {
    // Halves in whole cells: an even map is centred on the centre point, an odd one sits half a pitch off it.
    const int halfLine = line / 2;
    const int halfColumn = column / 2;
    const Vec2Int cell = IDExchangePosition(id, line, column);
    return {0.5f * interval + static_cast<float>(cell.x - halfLine) * interval,
            0.5f * interval + static_cast<float>(cell.y - halfColumn) * interval};
}

int MathTool::GetRandomNum(int max) {
    return Random::Get().Range(0, max);
}
