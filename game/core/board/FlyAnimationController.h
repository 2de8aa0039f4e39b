#pragma once

#include "engine/scene/SceneObject.h"

/// Flies pooled red packets from the board to the hub. Each one that lands raises
/// `Game::EventManager::OnRedpackFlyToCurrencyCB`. Main thread only.
class FlyAnimationController {
public:
    /// The key under which the fly units are pooled.
    static constexpr const char* poolKey = "Flyunit";

    /// An inactive unit from the pool of the template.
    static Ref<SceneObject> Pop(const Ref<SceneObject>& torbel);

    /// Returns a unit to the pool that it came from.
    static void Push(const Ref<SceneObject>& unit);

    /// Places a unit at `start` under `parent`; after `wait` seconds it flies to the world point `end` for
    /// `flightTime` seconds.
    static void ObjFlyAnimation(const Ref<SceneObject>& torbel, const Ref<SceneObject>& parent, Vec3 start, Vec3 end,
                                float wait, float flightTime);

    /// The same from a board object's place to a canvas object, waiting 0.2 s and flying for 0.5 s.
    static void ObjFlyAnimation(const Ref<SceneObject>& torbel, const Ref<SceneObject>& parent, const Transform& start,
                                const Transform& end);

    static void WaitFly(Ref<SceneObject> unit, Ref<SceneObject> parent, float wait, Vec3 start, Vec3 end,
                        float flightTime);
    static void ShowFlyAni(Ref<SceneObject> unit, Vec3 start, Vec3 end, float flightTime);
    static void RunFly(int count, Ref<SceneObject> unit, Ref<SceneObject> parent, Vec3 start, Vec3 end,
                       float flightTime);

    /// Shows the unit and moves it to `end`; on landing it goes back to the pool.
    static void MoveStar(Ref<SceneObject> unit, Vec3 end, float flightTime);

    /// Shows the unit and starts its own straight flight from `start` to `end`, which destroys it on landing; the
    /// routine ends a frame later, without waiting for the flight. A unit without a `FlyUnit` is only shown.
    /// `count`, `parent`, `interval` and `action` are not used.
    static Routine ShowLineFly(int count, Ref<SceneObject> unit, Ref<SceneObject> parent, float interval, Vec3 start,
                               Vec3 end, Action<> action);

    /// The canvas camera's world point at the main camera's viewport point of the transform.
    static Vec3 PositionChange(const Transform& transform);

private:
    static inline Ref<SceneObject> pool;
};
