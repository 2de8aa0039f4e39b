/*
 * Makes tweens for scene objects, drawables and plain values. The property functions wrap a value
 * in a getter and a setter, build a tweener on them and pass it to Run, which ties it to its owner
 * and gives it to the runner. The start value is read at the first step, so settings chained on
 * the returned handle still count. The lambdas refer to the object's own parts, so the owner is
 * what ends the tween once the object has gone.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenRunner.h"

#include <cmath>

namespace {

// Without an owner the tween lasts until it completes or is killed. The runner owns it from here;
// the handle returned only refers to it.
TweenHandle Run(std::unique_ptr<Tween> tween, const Referable* owner) {
    if (owner)
        tween->SetTarget(*owner);
    return TweenHandle(TweenRunner::Get().Add(std::move(tween)));
}

template <class T>
TweenHandle Run(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, const T& end, float seconds,
                const Referable* owner) {
    return Run(std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), end, seconds), owner);
}

/// The sum of the local angles of everything above the object.
Vec3 ParentAngles(const SceneObject& object) {
    // Starts at the parent, so the object's own angles are left out: a parent at 30 under one at
    // 20 gives 50, and an object without a parent gives 0.
    Vec3 angles(0);
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        angles += above->transform.LocalEulerAngles();
    return angles;
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its argument: -90 stays -90 and is lifted to 270, while 450 becomes
    // 90.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// Starts from the current angles brought into 0..360; in the fast mode each axis goes the shorter way.
class RotateTweener final : public Tweener<Vec3> {
public:
    RotateTweener(Getter getter, Setter setter, Vec3 end, float seconds, RotateMode mode)
        : Tweener(std::move(getter), std::move(setter), end, seconds), mode(mode) {}

protected:
    // Called by Tweener::Startup once start and end are known. Outside the fast mode an absolute
    // end is left as given, so a turn of more than half a circle is kept.
    void Prepare() override {
        for (int axis = 0; axis < 3; ++axis) {
            // The same orientation with its angle in 0..360; a relative end moves along with it.
            const float shift = Wrap360(start[axis]) - start[axis];
            start[axis] += shift;
            if (hasRelativeEnd) {
                // A start of -30 with a relative 90 has its end at 60; moved by 360 they become
                // 330 and 420, still 90 apart.
                end[axis] += shift;
            } else if (mode == RotateMode::Fast) {
                // The turn upward, replaced by the one downward when over 180. From 330 to 10 it
                // is 40, so the end becomes 370; from 0 to 270 it is -90.
                const float turn = Wrap360(end[axis] - start[axis]);
                end[axis] = start[axis] + (turn > 180 ? turn - 360 : turn);
            }
        }
    }

    void Startup() override {
        // Noted before the base call, since that runs Prepare. After PlayFromEnd the end is
        // already absolute, so isRelative no longer counts.
        hasRelativeEnd = isRelative && !hasStart;
        Tweener::Startup();
    }

private:
    RotateMode mode;
    bool hasRelativeEnd = false;
};

TweenHandle Rotate(SceneObject& object, Vec3 angles, float seconds, RotateMode mode, bool isWorld) {
    // The parents' sum is taken off once, when the tween is made: 90 under a parent at 30 is
    // tweened as a local 60. A parent that turns later is not followed.
    const Vec3 offset = isWorld ? ParentAngles(object) : Vec3(0);
    Transform& transform = object.transform;
    auto tween = std::make_unique<RotateTweener>(
        [&transform] { return transform.LocalEulerAngles(); },
        [&transform](const Vec3& value) { transform.SetLocalEulerAngles(value); }, angles - offset, seconds, mode);
    return Run(std::move(tween), &object);
}

/// A getter and setter of one axis of a vector that the transform has.
template <Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3)>
TweenHandle MoveAxis(SceneObject& object, int axis, float to, float seconds) {
    Transform& transform = object.transform;
    return Run<float>([&transform, axis] { return (transform.*get)()[axis]; },
                      [&transform, axis](const float& value) {
                          // The vector is read again at each step, so the other two axes keep what
                          // else has moved them; tweens of x and y can run together.
                          Vec3 vector = (transform.*get)();
                          vector[axis] = value;
                          (transform.*set)(vector);
                      },
                      to, seconds, &object);
}

TweenHandle Jump(SceneObject& object, Vec3 to, float power, int jumps, float seconds, bool isWorld) {
    Transform& transform = object.transform;
    auto tween =
        isWorld ? std::make_unique<JumpTweener>([&transform] { return transform.Position(); },
                                                [&transform](const Vec3& value) { transform.SetPosition(value); }, to,
                                                power, jumps, seconds)
                : std::make_unique<JumpTweener>([&transform] { return transform.LocalPosition(); },
                                                [&transform](const Vec3& value) { transform.SetLocalPosition(value); },
                                                to, power, jumps, seconds);
    return Run(std::move(tween), &object);
}

TweenHandle Shake(SceneObject& object, float seconds, const ShakeTweener::Shape& shape, bool isRotation) {
    Transform& transform = object.transform;
    // Shared by all shakes and used only while the tweener is made, so the pattern depends on the
    // draws made before.
    RandomGenerator& random = TweenRunner::Get().ShakeRandom();
    auto tween =
        isRotation
            ? std::make_unique<ShakeTweener>([&transform] { return transform.LocalEulerAngles(); },
                                             [&transform](const Vec3& value) { transform.SetLocalEulerAngles(value); },
                                             seconds, shape, random)
            : std::make_unique<ShakeTweener>([&transform] { return transform.LocalPosition(); },
                                             [&transform](const Vec3& value) { transform.SetLocalPosition(value); },
                                             seconds, shape, random);
    return Run(std::move(tween), &object);
}

} // namespace

TweenHandle TweenMove(SceneObject& object, Vec3 to, float seconds) {
    Transform& transform = object.transform;
    return Run<Vec3>([&transform] { return transform.Position(); },
                     [&transform](const Vec3& value) { transform.SetPosition(value); }, to, seconds, &object);
}

TweenHandle TweenMoveY(SceneObject& object, float y, float seconds) {
    return MoveAxis<&Transform::Position, &Transform::SetPosition>(object, 1, y, seconds);
}

TweenHandle TweenLocalMove(SceneObject& object, Vec3 to, float seconds) {
    Transform& transform = object.transform;
    return Run<Vec3>([&transform] { return transform.LocalPosition(); },
                     [&transform](const Vec3& value) { transform.SetLocalPosition(value); }, to, seconds, &object);
}

TweenHandle TweenLocalMoveX(SceneObject& object, float x, float seconds) {
    return MoveAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, 0, x, seconds);
}

TweenHandle TweenLocalMoveY(SceneObject& object, float y, float seconds) {
    return MoveAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, 1, y, seconds);
}

TweenHandle TweenAnchorPos(SceneObject& object, Vec2 to, float seconds) {
    Transform& transform = object.transform;
    return Run<Vec2>([&transform] { return transform.AnchoredPosition(); },
                     [&transform](const Vec2& value) { transform.SetAnchoredPosition(value); }, to, seconds, &object);
}

TweenHandle TweenAnchorPosY(SceneObject& object, float y, float seconds) {
    Transform& transform = object.transform;
    return Run<float>([&transform] { return transform.AnchoredPosition().y; },
                      [&transform](const float& value) {
                          // x is written back as it is now, so a tween of x can run beside this
                          // one.
                          transform.SetAnchoredPosition({transform.AnchoredPosition().x, value});
                      },
                      y, seconds, &object);
}

TweenHandle TweenScale(SceneObject& object, Vec3 to, float seconds) {
    Transform& transform = object.transform;
    return Run<Vec3>([&transform] { return transform.LocalScale(); },
                     [&transform](const Vec3& value) { transform.SetLocalScale(value); }, to, seconds, &object);
}

TweenHandle TweenScale(SceneObject& object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

TweenHandle TweenRotate(SceneObject& object, Vec3 angles, float seconds, RotateMode mode) {
    return Rotate(object, angles, seconds, mode, true);
}

TweenHandle TweenLocalRotate(SceneObject& object, Vec3 angles, float seconds, RotateMode mode) {
    return Rotate(object, angles, seconds, mode, false);
}

TweenHandle TweenJump(SceneObject& object, Vec3 to, float power, int jumps, float seconds) {
    return Jump(object, to, power, jumps, seconds, true);
}

TweenHandle TweenLocalJump(SceneObject& object, Vec3 to, float power, int jumps, float seconds) {
    return Jump(object, to, power, jumps, seconds, false);
}

TweenHandle TweenShakePosition(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    // The braces fill Shape by position, so their order must stay that of its fields.
    return Shake(object, seconds, {strength, vibrato, randomness, fadeOut}, false);
}

TweenHandle TweenShakeRotation(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    return Shake(object, seconds, {strength, vibrato, randomness, fadeOut}, true);
}

TweenHandle TweenPath(SceneObject& object, std::vector<Vec3> points, float seconds, int resolution) {
    Transform& transform = object.transform;
    auto tween = std::make_unique<PathTweener>([&transform] { return transform.Position(); },
                                               [&transform](const Vec3& value) { transform.SetPosition(value); },
                                               std::move(points), seconds, resolution);
    return Run(std::move(tween), &object);
}

TweenHandle TweenFade(Drawable& drawable, float alpha, float seconds) {
    // The drawable is the target here, so KillTweens finds this tween by the drawable, not by the
    // object that carries it.
    return Run<float>([&drawable] { return drawable.color.a; },
                      [&drawable](const float& value) {
                          drawable.color.a = value;
                          // The colour is a plain field, so the drawable has to be told of each
                          // change.
                          drawable.SetDirty();
                      },
                      alpha, seconds, &drawable);
}

TweenHandle TweenColor(Drawable& drawable, Color to, float seconds) {
    return Run<Color>([&drawable] { return drawable.color; },
                      [&drawable](const Color& value) {
                          drawable.color = value;
                          drawable.SetDirty();
                      },
                      to, seconds, &drawable);
}

// With no owner, the caller must keep what the getter and setter refer to alive until the tween
// ends, or kill it first.
template <class T>
TweenHandle TweenTo(std::function<T()> getter, std::function<void(const T&)> setter, T end, float seconds,
                    const Referable* owner) {
    return Run<T>(std::move(getter), std::move(setter), end, seconds, owner);
}

// The body above is in a source file, so other files can link only to the types instantiated here;
// a new value type needs a line of its own.
template TweenHandle TweenTo<float>(std::function<float()>, std::function<void(const float&)>, float, float,
                                    const Referable*);
template TweenHandle TweenTo<int>(std::function<int()>, std::function<void(const int&)>, int, float, const Referable*);
template TweenHandle TweenTo<Vec2>(std::function<Vec2()>, std::function<void(const Vec2&)>, Vec2, float,
                                   const Referable*);
template TweenHandle TweenTo<Vec3>(std::function<Vec3()>, std::function<void(const Vec3&)>, Vec3, float,
                                   const Referable*);
template TweenHandle TweenTo<Color>(std::function<Color()>, std::function<void(const Color&)>, Color, float,
                                    const Referable*);

// A sequence with nothing in it but the interval, the callback being its onComplete. The callback
// is skipped when the owner goes first or the tween is killed, unless the kill asks to complete,
// which runs it at once.
TweenHandle TweenDelayedCall(float seconds, Action<> callback, bool isUnscaled, const Referable* owner) {
    auto sequence = std::make_unique<Sequence>();
    sequence->AppendInterval(seconds);
    sequence->onComplete = std::move(callback);
    sequence->isUnscaled = isUnscaled;
    return Run(std::move(sequence), owner);
}

// Fill it before the runner's next update: while empty it has no length, so it would complete and
// be killed on its first step.
SequenceHandle MakeSequence() {
    return SequenceHandle(TweenRunner::Get().Add(std::make_unique<Sequence>()));
}

int KillTweens(const Referable& target, bool complete) {
    // A sequence holding one tween of the target is killed whole, with the tweens of other objects
    // in it.
    return TweenRunner::Get().Kill(target, complete);
}

// Gives speed-based colour tweens their length. Alpha counts like the other channels: opaque black
// to opaque white is the root of 3, so a speed of 1 takes about 1.73 seconds.
float TweenValue::Distance(const Color& a, const Color& b) {
    return glm::length(Vec4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
}
