/*
 * Spawns a stream of flying icons from one template. The two `Run` methods check the template and
 * start a routine in the UI group; the routine copies the template, starts the copy's flight and
 * waits before the next. From then on a copy is on its own, since the routine keeps no hold on it.
 */
#include "framework/ui/CurrencyFlyHelper.h"

#include "engine/base/Random.h"
#include "framework/core/CoroutineMgr.h"

#include <algorithm>

namespace {

/// The icons' spread is decoration, so it draws on a generator of its own rather than the game's.
RandomGenerator& Spread() {
    // The fixed seed gives the same series of spreads in each run of the program.
    static RandomGenerator generator(0x5eed);
    return generator;
}

Ref<FlyUnit> Release(const Ref<FlyUnit>& flyUnit, const Ref<SceneObject>& parent) {
    const Ref<FlyUnit> icon = Instantiate(flyUnit, parent);
    // Lets an inactive template serve: the copy is switched on, the template itself is left as it
    // is.
    icon->Object().SetActive(true);
    return icon;
}

} // namespace

void CurrencyFlyHelper::RunFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint,
                               Vec3 endPoint, float flyPower) {
    if (!flyUnit)
        return;
    CoroutineMgr::Instance().StartCoroutine(
        EWorkType::UI, ShowFly(unitCount, flyUnit, parent, startPoint, endPoint, flyPower, flyInterval));
}

void CurrencyFlyHelper::RunLineFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint,
                                   Vec3 endPoint, Action<> action) {
    if (!flyUnit)
        return;
    CoroutineMgr::Instance().StartCoroutine(
        EWorkType::UI, ShowLineFly(unitCount, flyUnit, parent, startPoint, endPoint, action, lineFlyInterval));
}

Routine CurrencyFlyHelper::ShowFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint,
                                   Vec3 endPoint, float flyPower, float interval) {
    // A request for 25 icons releases 10, and a negative one releases none.
    const int count = std::clamp(unitCount, 0, maxCount);
    // The template is tested again on each pass because it can be destroyed during the wait.
    for (int index = 0; index < count && flyUnit; ++index) {
        const Ref<FlyUnit> icon = Release(flyUnit, parent);
        icon->threshold = Spread().Range(0.0f, 0.8f);
        icon->anglethreshold = Spread().Range(0.0f, 1.0f);
        icon->ShowContinueBsFlyAnima(startPoint, endPoint, flyPower);
        co_await WaitForSeconds(interval);
    }
}

Routine CurrencyFlyHelper::ShowLineFly(int unitCount, Ref<FlyUnit> flyUnit, Ref<SceneObject> parent, Vec3 startPoint,
                                       Vec3 endPoint, Action<> action, float interval) {
    const int count = std::clamp(unitCount, 0, maxCount);
    for (int index = 0; index < count && flyUnit; ++index) {
        Release(flyUnit, parent)->ShowContinueFlyAnima(startPoint, endPoint);
        co_await WaitForSeconds(interval);
    }
    // Reached on each way out of the loop, so it also runs for a count of 0 (at once) or when the
    // template vanished midway. With three icons and a 0.3 s interval it runs after about 0.9 s.
    action();
}
