#pragma once

#include "framework/ui/FlyUnit.h"

/// Releases copies of a currency icon one after another, at most `maxCount`, in the UI routine group. Each copy
/// destroys itself when it lands.
class CurrencyFlyHelper {
public:
    static constexpr int maxCount = 10;
    static constexpr float flyInterval = 0.1f;
    static constexpr float lineFlyInterval = 0.3f;

    /// Jump flights `flyPower` high, 0.1 s apart, each icon with a height share and tilt of its own. Nothing for an
    /// empty template.
    static void RunFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint, Vec3 endPoint,
                       float flyPower);

    /// Straight flights, 0.3 s apart; `action` runs after the wait that follows the last icon, while it flies.
    static void RunLineFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint, Vec3 endPoint,
                           Action<> action);

    static Routine ShowFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint, Vec3 endPoint,
                           float flyPower, float interval);
    static Routine ShowLineFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint,
                               Vec3 endPoint, Action<> action, float interval);
};
