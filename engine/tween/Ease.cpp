#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float OutBounce(float t) {
    constexpr float scale = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span)
        return scale * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return scale * t * t + 0.984375f;
}

float InElastic(float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    constexpr float shift = elasticPeriod / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - shift) * 2 * pi / elasticPeriod);
}

/// Makes an in-out ease of an in ease: the first half speeds up, the second mirrors it.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int exponent) {
    return std::pow(t, static_cast<float>(exponent));
}

float InBack(float t, float overshoot = backOvershoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float InExpo(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}

float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float InSine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float InPower(Ease ease, float t) {
    // InQuad, InCubic, InQuart and InQuint are three numbers apart.
    return Power(t, 2 + (static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) / 3);
}

/// The in form of each family; out and in-out forms derive from it.
float In(Ease family, float t) {
    switch (family) {
    case Ease::InSine:
        return InSine(t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    default:
        return InPower(family, t);
    }
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Unset)
        ease = defaultEase;
    if (ease == Ease::Linear)
        return t;
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // From InSine on, each family has its in, out and in-out forms in that order.
    const int offset = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - offset);
    if (family == Ease::InBack && offset == 2) {
        // The in-out form overshoots further, so that each half shows the swing as clearly.
        constexpr float overshoot = backOvershoot * 1.525f;
        return InOut([](float x) { return InBack(x, overshoot); }, t);
    }
    if (offset == 0)
        return In(family, t);
    if (offset == 1)
        return 1 - In(family, 1 - t);
    return InOut([family](float x) { return In(family, x); }, t);
}
