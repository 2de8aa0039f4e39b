/*
 * Draws the random swings once, in the constructor, and afterwards only interpolates between
 * neighbouring entries of that list, so looping a shake draws nothing new.
 */
#include "engine/tween/ShakeTweener.h"

#include "engine/base/Random.h"

#include <cmath>
#include <numbers>

ShakeTweener::ShakeTweener(Getter getter, Setter setter, float seconds, const Shape& shape, RandomGenerator& random)
    : Tweener(std::move(getter), std::move(setter), Vec3(0), seconds) {
    ease = Ease::Linear;
    // Two stretches at least, so that one swing lies between the zero ends: 10 a second for 0.5
    // seconds gives 5 stretches and 6 entries.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(shape.vibrato) * seconds)));
    constexpr float degrees = std::numbers::pi_v<float> / 180;
    float angle = random.Range(0.0f, 360.0f);
    swings.reserve(count + 1);
    swings.emplace_back(0);
    for (int index = 1; index < count; ++index) {
        const float decay = shape.fadeOut ? 1 - static_cast<float>(index) / static_cast<float>(count) : 1;
        angle += 180 + random.Range(-shape.randomness, shape.randomness);
        const float cosine = std::cos(angle * degrees);
        swings.push_back(shape.strength * Vec3(cosine, std::sin(angle * degrees), cosine) * decay);
    }
    swings.emplace_back(0);
}

Vec3 ShakeTweener::ValueAt(float eased, float /*linear*/) const {
    const float place = Clamp01(eased) * static_cast<float>(swings.size() - 1);
    // At progress 1 this stops one entry short, so that index + 1 still exists.
    const auto index = std::min(static_cast<size_t>(place), swings.size() - 2);
    return start + Lerp(swings[index], swings[index + 1], place - static_cast<float>(index));
}
