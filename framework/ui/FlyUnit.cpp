/*
 * Moves an icon along one of several tweened flights. The `Show` methods first let `ChoosePoints`
 * fix the two ends and put the icon at the start, then build their tween and hang the icon's
 * destruction on its completion. `ParabolaAnimaFly` differs: it takes the stored points as they
 * stand and returns a paused path that destroys nothing.
 */
#include "framework/ui/FlyUnit.h"

#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(FlyUnit);

namespace {

constexpr float jumpSeconds = 0.5f;
constexpr int bounces = 4;

/// How far the curve's middle point stands off the straight way, in world units.
constexpr float curveOffset = 3;

} // namespace

void FlyUnit::ChoosePoints(Vec3 start, Vec3 end) {
    // One point at the origin is still a given point: (0, 0, 0) to (5, 0, 0) ignores the markers.
    // A missing marker counts as the origin.
    const bool isGiven = start != Vec3(0) || end != Vec3(0);
    startPointVt = isGiven ? start : (startPoint ? startPoint->transform.Position() : Vec3(0));
    endPointVt = isGiven ? end : (endPoint ? endPoint->transform.Position() : Vec3(0));
    Object().transform.SetPosition(startPointVt);
}

Action<> FlyUnit::DestroyIcon() {
    return Weak([this] { Object().Destroy(); });
}

void FlyUnit::ShowContinueFlyAnima(Vec3 start, Vec3 end) {
    ChoosePoints(start, end);
    TweenMove(Object(), endPointVt, MaxFlyTime).SetEase(Ease::InQuint).OnComplete(DestroyIcon());
}

void FlyUnit::ShowContinueBsFlyAnima(Vec3 start, Vec3 end, float flypower) {
    ChoosePoints(start, end);
    TweenJump(Object(), endPointVt, flypower, 1, jumpSeconds).OnComplete(DestroyIcon());
}

void FlyUnit::ShowFlyAnima(Vec3 start, Vec3 end) {
    ChoosePoints(start, end);
    const Vec3 from = startPointVt;
    const Vec3 to = endPointVt;
    SequenceHandle flight = MakeSequence();

    // With the default range, an `anglethreshold` of 0.25 gives -60 + 120 * 0.25 = -30 degrees. At
    // a `threshold` of 0.5 the rise is 5, so the icon ends 2.5 to the right and about 4.33 up;
    // positive angles lean left.
    const float angle = (MinAngle + (MaxAngle - MinAngle) * anglethreshold) * std::numbers::pi_v<float> / 180;
    const float rise = MaxHeight * threshold;
    endPos = from + Vec3(-rise * std::sin(angle), rise * std::cos(angle), 0);
    _y = endPos.y;
    flight.Append(TweenMove(Object(), endPos, MaxShowTime * threshold).SetEase(Ease::Linear));

    for (int bounce = 1; bounce <= bounces; ++bounce) {
        // Dividing by 5 rather than by `bounces` keeps the last bounce's time above zero: at a
        // `threshold` of 0.5 the halves shrink from 0.2 s to 0.05 s.
        const float half = MaxDownTime * threshold * (1 - static_cast<float>(bounce) / 5);
        // The tops fall to 3/4, 1/2, 1/4 and 0 of the first rise, so the fourth bounce ends at the
        // start height.
        const float top = _y - static_cast<float>(bounce) / bounces * (_y - from.y);
        SequenceHandle hop = MakeSequence();
        hop.Append(TweenMoveY(Object(), from.y, half).SetEase(Ease::Linear));
        hop.Append(TweenMoveY(Object(), top, half).SetEase(Ease::Linear));
        flight.Append(hop);
    }

    const Vec2 way(to.x - from.x, to.y - from.y);
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // A unit vector at right angles to the way: for (10, 0) it is (0, -1), which bends the curve 3
    // units below the line. The test avoids a division by zero when both ends coincide in x and y.
    const Vec2 aside = length > 0 ? Vec2(way.y, -way.x) / length : Vec2(0);
    const Vec3 middle((from.x + to.x) / 2 + aside.x * curveOffset, (from.y + to.y) / 2 + aside.y * curveOffset,
                      (from.z + to.z) / 2);
    flight.Append(TweenPath(Object(), {from, middle, to}, MaxFlyTime).SetEase(Ease::InExpo));
    flight.OnComplete(DestroyIcon());
}

TweenHandle FlyUnit::ParabolaAnimaFly() {
    const Vec3 from = startPointVt;
    const Vec3 to = endPointVt;
    const Vec3 way = to - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    // At a length of 12 the middle point lies 3 right and 3 up for a flight to the right, but 4
    // left and 3 up otherwise.
    const Vec3 middle(from.x < to.x ? from.x + length / 4 : from.x - length / 3, from.y + length / 4, 0);
    TweenHandle path = TweenPath(Object(), {from, middle, to}, MaxFlyTime);
    path.SetEase(Ease::InExpo).Pause();
    return path;
}
