#include "game/core/classic/MathTool.h"

#include "engine/base/Random.h"

Vec2Int MathTool::IDExchangePosition(int id, int line, int column) {
    return {id / line, id % column};
}

Vec2 MathTool::IDExchangePosition(int id, int line, int column, float interval) {
    const Vec2Int cell = IDExchangePosition(id, line, column);
    return {0.5f * interval + static_cast<float>(cell.x - line / 2) * interval,
            0.5f * interval + static_cast<float>(cell.y - column / 2) * interval};
}

int MathTool::GetRandomNum(int max) {
    return Random::Get().Range(0, max);
}
