#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float degrees = std::numbers::pi_v<float> / 180;

Vec2 Direction(float angle) {
    return {std::cos(angle * degrees), std::sin(angle * degrees)};
}

/// Where a ray from a point inside the unit square, or on its edge, leaves it.
Vec2 Exit(Vec2 from, Vec2 direction) {
    float distance = 2;
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(direction[axis]) > 1e-6f)
            distance = std::min(distance, ((direction[axis] > 0 ? 1.0f : 0.0f) - from[axis]) / direction[axis]);
    return glm::clamp(from + direction * std::max(distance, 0.0f), Vec2(0), Vec2(1));
}

/// How far round from the start, in the fill's direction, a point lies: 0 to 360 degrees.
float Turn(Vec2 centre, Vec2 point, float start, float sign) {
    const Vec2 offset = point - centre;
    const float angle = std::atan2(offset.y, offset.x) / degrees;
    const float turn = std::fmod((angle - start) * sign, 360.0f);
    return turn < 0 ? turn + 360 : turn;
}

struct Pivot {
    Vec2 centre;
    /// The direction into the square, in degrees.
    float inward;
};

Pivot PivotOf(int quarters, int origin) {
    constexpr std::array<Pivot, 4> corners{{{{0, 0}, 45}, {{0, 1}, -45}, {{1, 1}, -135}, {{1, 0}, 135}}};
    constexpr std::array<Pivot, 4> edges{{{{0.5f, 0}, 90}, {{0, 0.5f}, 0}, {{0.5f, 1}, -90}, {{1, 0.5f}, 180}}};
    // The whole turn starts pointing at its origin's edge.
    constexpr std::array<Pivot, 4> centre{
        {{{0.5f, 0.5f}, 90}, {{0.5f, 0.5f}, 180}, {{0.5f, 0.5f}, -90}, {{0.5f, 0.5f}, 0}}};
    const int index = ((origin % 4) + 4) % 4;
    return quarters == 1 ? corners[index] : quarters == 2 ? edges[index] : centre[index];
}

} // namespace

RadialFill RadialFill::Of(int quarters, int origin, float amount, bool isClockwise) {
    RadialFill fill;
    const float span = 90.0f * static_cast<float>(quarters);
    const float sweep = Clamp01(amount) * span;
    if (sweep <= 0)
        return fill;
    const Pivot pivot = PivotOf(quarters, origin);
    const float sign = isClockwise ? -1.0f : 1.0f;
    // A corner or an edge starts along the edge; the centre starts pointing away from the inward direction.
    const float start = quarters == 4 ? pivot.inward + 180 : pivot.inward - sign * span / 2;

    std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    std::ranges::sort(corners, {}, [&](Vec2 corner) { return Turn(pivot.centre, corner, start, sign); });
    fill.points[fill.count++] = pivot.centre;
    fill.points[fill.count++] = Exit(pivot.centre, Direction(start));
    for (const Vec2 corner : corners) {
        const float turn = Turn(pivot.centre, corner, start, sign);
        if (corner != pivot.centre && turn > 1e-3f && turn < sweep - 1e-3f)
            fill.points[fill.count++] = corner;
    }
    fill.points[fill.count++] = Exit(pivot.centre, Direction(start + sign * sweep));
    return fill;
}
