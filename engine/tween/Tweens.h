#pragma once

#include "engine/base/Math.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <vector>

class Drawable;
class SceneObject;

// The tweens that the game makes. Each plays from the value that its target has when it starts (after the delay)
// to the one given, over `seconds`, with the default ease, and belongs to its target. A tween plays at once; in a
// sequence, when the sequence reaches it.

/// World position.
TweenHandle TweenMove(SceneObject& object, Vec3 to, float seconds);
TweenHandle TweenMoveY(SceneObject& object, float y, float seconds);

TweenHandle TweenLocalMove(SceneObject& object, Vec3 to, float seconds);
TweenHandle TweenLocalMoveX(SceneObject& object, float x, float seconds);
TweenHandle TweenLocalMoveY(SceneObject& object, float y, float seconds);

/// The pivot's offset from the anchors of a rectangle.
TweenHandle TweenAnchorPos(SceneObject& object, Vec2 to, float seconds);
TweenHandle TweenAnchorPosY(SceneObject& object, float y, float seconds);

TweenHandle TweenScale(SceneObject& object, Vec3 to, float seconds);
TweenHandle TweenScale(SceneObject& object, float to, float seconds);

/// How a rotation reaches its angles: `Fast` the shortest way on each axis, `FastBeyond360` by the whole
/// difference, so that 360 more is a full turn. Either way it starts from the current angles brought into 0..360,
/// which is the same orientation.
NAMED_ENUM(RotateMode, Fast, FastBeyond360);

/// World angles in degrees. They are taken as the local angles plus those of the objects above, which holds for
/// turns about one axis, as on a canvas.
TweenHandle TweenRotate(SceneObject& object, Vec3 angles, float seconds, RotateMode mode = RotateMode::Fast);
TweenHandle TweenLocalRotate(SceneObject& object, Vec3 angles, float seconds, RotateMode mode = RotateMode::Fast);

/// Hops to a world position; each of the `jumps` hops rises `power` units above the straight way.
TweenHandle TweenJump(SceneObject& object, Vec3 to, float power, int jumps, float seconds);
TweenHandle TweenLocalJump(SceneObject& object, Vec3 to, float power, int jumps, float seconds);

/// Shakes the local position, or the local angles, about where they stand and ends there (see `ShakeTweener`).
TweenHandle TweenShakePosition(SceneObject& object, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
TweenHandle TweenShakeRotation(SceneObject& object, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

/// Along a Catmull-Rom curve in world space from where the object is through the points, at an even speed.
TweenHandle TweenPath(SceneObject& object, std::vector<Vec3> points, float seconds, int resolution = 10);

/// The alpha of the drawable's colour, 0 to 1.
TweenHandle TweenFade(Drawable& drawable, float alpha, float seconds);
TweenHandle TweenColor(Drawable& drawable, Color to, float seconds);

/// Any value through a getter and a setter: a group's alpha, a mask's size. With an owner the tween ends when the
/// owner is destroyed; without one, the getter and setter must stay valid until it ends. For float, int, Vec2,
/// Vec3 and Color.
template <class T>
TweenHandle TweenTo(std::function<T()> getter, std::function<void(const T&)> setter, T end, float seconds,
                    const Referable* owner = nullptr);

/// Calls back after `seconds`; with an owner, only while the owner lives.
TweenHandle TweenDelayedCall(float seconds, Action<> callback, bool isUnscaled = false,
                             const Referable* owner = nullptr);

/// An empty sequence. It starts at the next frame, so fill it before then.
SequenceHandle MakeSequence();

/// Kills every tween of the object (not those of its children); with `complete` each first jumps to its end.
/// Gives how many there were.
int KillTweens(const Referable& target, bool complete = false);
