#pragma once

#include "engine/tween/Tweener.h"

#include <vector>

/// Travels along a Catmull-Rom curve from where the value stands through the points, at an even speed: the
/// length of each stretch is measured over `resolution` pieces.
class PathTweener final : public Tweener<Vec3> {
public:
    PathTweener(Getter getter, Setter setter, std::vector<Vec3> points, float seconds, int resolution);

protected:
    void Prepare() override;
    Vec3 ValueAt(float eased, float linear) const override;

private:
    /// The point at `t` (0 to 1) along stretch `stretch`, which runs from `waypoints[stretch]` to the next one.
    Vec3 PointOn(size_t stretch, float t) const;

    std::vector<Vec3> waypoints;
    int resolution;

    /// The distance from the start to each piece's end, `resolution` a stretch.
    std::vector<float> lengths;
};
