#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>

/// The arithmetic that a tweened value needs. Colours count as four numbers.
namespace TweenValue {

inline Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Subtract(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Scale(const Color& a, float factor) {
    return {a.r * factor, a.g * factor, a.b * factor, a.a * factor};
}
float Distance(const Color& a, const Color& b);

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
template <class T>
T Subtract(const T& a, const T& b) {
    return a - b;
}
template <class T>
T Scale(const T& a, float factor) {
    return a * factor;
}
template <class T>
float Distance(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T>)
        return std::abs(static_cast<float>(b - a));
    else
        return glm::length(b - a);
}

} // namespace TweenValue

/// Moves one value from where it stands when the tween starts to `end`, through a getter and a setter. The value
/// is read once, at the start, and written at every step; integers are tweened as reals and rounded.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, const T& end, float seconds)
        : getter(std::move(getter)), setter(std::move(setter)), end(end) {
        duration = std::max(seconds, 0.0f);
    }

    void PlayFromEnd(bool isRelativeFrom) override {
        const T current = getter();
        start = isRelativeFrom ? TweenValue::Add(current, end) : end;
        end = current;
        isRelative = false;
        hasStart = true;
        setter(start);
    }

protected:
    void Startup() override {
        if (!hasStart) {
            start = getter();
            if (isRelative)
                end = TweenValue::Add(start, end);
        }
        if (isSpeedBased)
            duration = duration > 0 ? TweenValue::Distance(start, end) / duration : 0;
        Prepare();
    }

    void Apply(double localTime, int loop) override {
        float fraction = duration > 0 ? static_cast<float>(localTime / duration) : 1;
        if (IsMirrored(loop))
            fraction = 1 - fraction;
        T value = ValueAt(Evaluate(ease, fraction), fraction);
        if (loopType == LoopType::Incremental && loop > 0)
            value =
                TweenValue::Add(value, TweenValue::Scale(TweenValue::Subtract(end, start), static_cast<float>(loop)));
        setter(value);
    }

    /// Runs once the start and end values are known.
    virtual void Prepare() {}

    /// The value at an eased progress (and the plain one); a straight line unless a kind of tween says otherwise.
    virtual T ValueAt(float eased, float /*linear*/) const {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::lround(start + (end - start) * static_cast<double>(eased)));
        else
            return TweenValue::Add(start, TweenValue::Scale(TweenValue::Subtract(end, start), eased));
    }

    Getter getter;
    Setter setter;
    T start{};
    T end{};
    bool hasStart = false;
};
