/*
 * Runs a red packet's flight from template to landing. `ObjFlyAnimation` takes a unit from the
 * pool and places it while hidden, the scheduler holds it for the wait, and `ShowFlyAni` and
 * `RunFly` pass it on to `MoveStar`, which shows it and starts the tween. Landing returns the unit
 * to the pool and raises the event. `ShowLineFly` is a separate way to fly that leaves the motion
 * to the unit's own `FlyUnit`.
 */
#include "game/core/board/FlyAnimationController.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/FlyUnit.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"

Ref<SceneObject> FlyAnimationController::Pop(const Ref<SceneObject>& torbel) {
    if (!torbel)
        return nullptr;
    // `Push` finds the pool again through the template remembered here, so a `Push` before the
    // first `Pop` does nothing.
    pool = torbel;
    Ref<SceneObject> unit = PoolManager::Instance().RegisterGoPool(torbel, poolKey).Pop();
    // Hidden until `MoveStar`, so that the unit is not seen at the start point during the wait.
    unit->SetActive(false);
    return unit;
}

void FlyAnimationController::Push(const Ref<SceneObject>& unit) {
    if (unit && pool)
        PoolManager::Instance().RegisterGoPool(pool, poolKey).Push(unit);
}

void FlyAnimationController::ObjFlyAnimation(const Ref<SceneObject>& torbel, const Ref<SceneObject>& parent, Vec3 start,
                                             Vec3 end, float wait, float flightTime) {
    const Ref<SceneObject> unit = Pop(torbel);
    if (!unit)
        return;
    // The parent comes first, since the position set next is a world position and a later change
    // of parent could shift the unit.
    unit->SetParent(parent, false);
    unit->transform.SetPosition(start);
    unit->transform.SetLocalScale(1);
    WaitFly(unit, parent, wait, start, end, flightTime);
}

void FlyAnimationController::ObjFlyAnimation(const Ref<SceneObject>& torbel, const Ref<SceneObject>& parent,
                                             const Transform& start, const Transform& end) {
    // Only the start is converted, as it lies in the main camera's world; the end is already a
    // canvas object and is used as it stands.
    ObjFlyAnimation(torbel, parent, PositionChange(start), end.Position(), 0.2f, 0.5f);
}

void FlyAnimationController::WaitFly(Ref<SceneObject> unit, Ref<SceneObject> /*parent*/, float wait, Vec3 start,
                                     Vec3 end, float flightTime) {
    // The values are captured by copy because the callback runs after this call has returned.
    Scheduler::DaleyScheduler(wait, [unit, start, end, flightTime] { ShowFlyAni(unit, start, end, flightTime); });
}

void FlyAnimationController::ShowFlyAni(Ref<SceneObject> unit, Vec3 start, Vec3 end, float flightTime) {
    RunFly(1, unit, nullptr, start, end, flightTime);
}

// The tween begins wherever the unit stands, which is the place set by `ObjFlyAnimation`; `start`
// has no effect here.
void FlyAnimationController::RunFly(int /*count*/, Ref<SceneObject> unit, Ref<SceneObject> /*parent*/, Vec3 /*start*/,
                                    Vec3 end, float flightTime) {
    if (unit)
        MoveStar(unit, end, flightTime);
}

void FlyAnimationController::MoveStar(Ref<SceneObject> unit, Vec3 end, float flightTime) {
    unit->SetActive(true);
    const auto land = [unit] {
        // The unit goes back before the event is raised, so listeners run when it is already in
        // the pool.
        Push(unit);
        Game::EventManager::OnRedpackFlyToCurrencyCB.BroadcastMessage();
    };
    TweenMove(*unit, end, flightTime).OnComplete(land);
}

Routine FlyAnimationController::ShowLineFly(int /*count*/, Ref<SceneObject> unit, Ref<SceneObject> /*parent*/,
                                            float /*interval*/, Vec3 start, Vec3 end, Action<> /*action*/) {
    if (!unit)
        co_return;
    unit->SetActive(true);
    if (const Ref<FlyUnit> flight = unit->GetComponent<FlyUnit>())
        flight->ShowContinueFlyAnima(start, end);
    co_await WaitForSeconds(0);
}

Vec3 FlyAnimationController::PositionChange(const Transform& transform) {
    const Ref<Camera> main = Camera::Main();
    if (!main)
        return transform.Position();
    // Viewport coordinates are shares of a camera's view, which lets them pass between cameras:
    // the middle of the main view, 0.5 by 0.5, becomes the middle of the canvas camera's view.
    // Without a main camera the position is returned unchanged.
    const Vec3 viewport = main->WorldToViewportPoint(transform.Position());
    return GameUIManager::Instance().uiCamera().ViewportToWorldPoint(viewport);
}
