#pragma once

#include "engine/tween/Tweener.h"

/// Travels to the end in hops: the way along follows the ease, and each hop rises `power` units above that way and
/// comes back down, in equal shares of the time.
class JumpTweener final : public Tweener<Vec3> {
public:
    JumpTweener(Getter getter, Setter setter, Vec3 end, float power, int jumps, float seconds)
        : Tweener(std::move(getter), std::move(setter), end, seconds), power(power), jumps(std::max(jumps, 1)) {}

protected:
    Vec3 ValueAt(float eased, float linear) const override {
        const float hop = linear * static_cast<float>(jumps);
        const float phase = hop - std::floor(hop);
        return Tweener::ValueAt(eased, linear) + Vec3(0, power * 4 * phase * (1 - phase), 0);
    }

private:
    float power;
    int jumps;
};
