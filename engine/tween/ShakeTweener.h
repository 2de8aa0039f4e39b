#pragma once

#include "engine/tween/Tweener.h"

#include <vector>

class RandomGenerator;

/// Shakes a value about where it stood and brings it back there. It swings `vibrato` times a second, each swing
/// turned away from the last by half a turn give or take up to `randomness` degrees; x and z follow the cosine of
/// that direction and y its sine, each scaled by its share of `strength`. With `fadeOut` the swings shrink to
/// nothing. The ease is linear unless set.
class ShakeTweener final : public Tweener<Vec3> {
public:
    struct Shape {
        Vec3 strength{0};
        int vibrato = 10;
        float randomness = 90;
        bool fadeOut = true;
    };

    ShakeTweener(Getter getter, Setter setter, float seconds, const Shape& shape, RandomGenerator& random);

protected:
    Vec3 ValueAt(float eased, float linear) const override;

private:
    /// Offsets from the start, the first and the last of them nothing.
    std::vector<Vec3> swings;
};
