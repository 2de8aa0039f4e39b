#include "game/core/classic/MathTool.h"

Vec2Int MathTool::IDExchangePosition(int id, int line, int column) {
    return {id / line, id % column};
}

Vec2 MathTool::IDExchangePosition(int id, int line, int column, float interval) {
    const Vec2Int cell = IDExchangePosition(id, line, column);
    return {0.5f * interval + static_cast<float>(cell.x - line / 2) * interval,
            0.5f * interval + static_cast<float>(cell.y - column / 2) * interval};
}

int MathTool::GetRandomNum(int max) {
    return std::uniform_int_distribution<int>(0, max - 1)(Random());
}

std::mt19937& MathTool::Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
