/*
 * Moves a value along a smooth curve at a speed that follows the ease alone. Prepare puts the
 * start value into the first waypoint and measures the curve into a table of running lengths;
 * ValueAt looks a distance up in that table and asks PointOn for the place. The table is empty
 * until Prepare has run, so Prepare must come first.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vec3> points, float seconds, int resolution)
    : Tweener(std::move(getter), std::move(setter), points.empty() ? Vec3(0) : points.back(), seconds),
      resolution(std::max(resolution, 1)) {
    // Room is made now, so that starting allocates nothing inside a frame.
    waypoints.reserve(points.size() + 1);
    waypoints.emplace_back(0);
    waypoints.insert(waypoints.end(), points.begin(), points.end());
    lengths.reserve(points.size() * this->resolution + 1);
}

void PathTweener::Prepare() {
    waypoints.front() = start;
    // Without points the start doubles as the end, so there is still one stretch to evaluate.
    if (waypoints.size() < 2)
        waypoints.push_back(start);
    lengths.assign(1, 0);
    for (size_t stretch = 0; stretch + 1 < waypoints.size(); ++stretch) {
        Vec3 previous = waypoints[stretch];
        for (int piece = 1; piece <= resolution; ++piece) {
            const Vec3 point = PointOn(stretch, static_cast<float>(piece) / static_cast<float>(resolution));
            lengths.push_back(lengths.back() + glm::length(point - previous));
            previous = point;
        }
    }
}

Vec3 PathTweener::ValueAt(float eased, float /*linear*/) const {
    if (lengths.back() <= 0)
        return waypoints.back();
    const float distance = eased * lengths.back();
    // Past either end, the first or the last piece goes on in a straight line, as back and elastic eases need.
    const auto after = std::clamp(std::ranges::upper_bound(lengths, distance) - lengths.begin(), ptrdiff_t{1},
                                  static_cast<ptrdiff_t>(lengths.size() - 1));
    // With two pieces a stretch, lengths 0, 1, 3, 6, 10 and a distance of 5, after is 3 and piece
    // is 2; share is 2/3, which is t = 1/3 on stretch 1.
    const auto piece = static_cast<size_t>(after - 1);
    // The lower bound keeps a piece of no length from dividing by zero.
    const float share = (distance - lengths[piece]) / std::max(lengths[after] - lengths[piece], 1e-6f);
    const size_t stretch = piece / resolution;
    const auto step = static_cast<float>(piece % resolution);
    return PointOn(stretch, (step + share) / static_cast<float>(resolution));
}

Vec3 PathTweener::PointOn(size_t stretch, float t) const {
    const size_t last = waypoints.size() - 1;
    const Vec3 from = waypoints[stretch];
    const Vec3 to = waypoints[stretch + 1];
    // Beyond the ends the curve is steered by mirrored points.
    const Vec3 before = stretch > 0 ? waypoints[stretch - 1] : from * 2.0f - to;
    const Vec3 beyond = stretch + 2 <= last ? waypoints[stretch + 2] : to * 2.0f - from;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - beyond) * t2 +
                   (3.0f * from - before - 3.0f * to + beyond) * t3);
}
