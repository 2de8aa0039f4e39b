#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"

/// A currency icon that flies from where a reward was won to the counter that gets it, then destroys itself.
/// Points are world positions; when both given points are (0, 0, 0), the two markers' positions are used.
class FlyUnit : public Component {
public:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;

    /// The first rise of the bounce flight: its height, its tilt range in degrees and its time in seconds, each at a
    /// full `threshold`.
    float MaxHeight = 10;
    float MaxAngle = 60;
    float MinAngle = -60;
    float MaxShowTime = 0.5f;

    /// The time of each half of a bounce at a full `threshold`, s.
    float MaxDownTime = 0.5f;

    /// The time of the final flight, s.
    float MaxFlyTime = 1.2f;

    /// This icon's share of height and times, and where its tilt lies between `MinAngle` and `MaxAngle`; 0 to 1.
    float threshold = 0;
    float anglethreshold = 0;

    COMPONENT_FIELDS(Component, startPoint, endPoint, MaxHeight, MaxAngle, MinAngle, MaxShowTime, MaxDownTime,
                     MaxFlyTime, threshold, anglethreshold)

    /// The points of the current flight, and where the first rise of the bounce flight ends (with its height).
    Vec3 startPointVt{0};
    Vec3 endPointVt{0};
    float _y = 0;
    Vec3 endPos{0};

    /// Straight to the end in `MaxFlyTime`, speeding up.
    void ShowContinueFlyAnima(Vec3 start, Vec3 end);

    /// One jump to the end, `flypower` high, in 0.5 s.
    void ShowContinueBsFlyAnima(Vec3 start, Vec3 end, float flypower);

    /// A tilted rise, four ever smaller bounces back to the start height, then a curve to the end.
    void ShowFlyAnima(Vec3 start, Vec3 end);

    /// An arched path from `startPointVt` to `endPointVt`, made paused: play it to start it.
    TweenHandle ParabolaAnimaFly();

private:
    void ChoosePoints(Vec3 start, Vec3 end);
    Action<> DestroyIcon();
};
