#pragma once

#include "engine/base/Action.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <vector>

class Scheduler;

/// Idle copies of one template, reused last in, first out. An idle object is inactive and keeps its place in the
/// scene. Main thread only.
class PelmoPool : public Referable {
public:
    using ObjectAction = Action<Ref<SceneObject>>;

    explicit PelmoPool(Ref<SceneObject> torbel) : torbel(std::move(torbel)) {}

    /// Deactivates the object and makes it idle, once however often it is pushed, then calls `disable`. A
    /// pending delayed return of it is cancelled.
    virtual void Push(Ref<SceneObject> go, ObjectAction disable = {});

    /// The same `daley` seconds of game time from now; the object stays active until then. Does nothing when
    /// the object is idle already or its return is pending.
    virtual void Push(Ref<SceneObject> go, float daley, ObjectAction disable = {});

    /// The most recently pushed idle object that still exists, or a new copy of the template at the top level;
    /// active, and handed to `enable` before it is returned.
    virtual Ref<SceneObject> Pop(ObjectAction enable = {});

    /// The number of idle objects that still exist.
    int Count() const;

    /// Destroys the idle objects. With `clearDaley` also the objects whose return is pending, and their returns
    /// never happen; without it, those returns still come, into the emptied pool, and stay pending here.
    virtual void Clear(bool clearDaley);

private:
    void CancelDelayedReturn(const Ref<SceneObject>& go);
    void FinishDelayedReturn(Ref<SceneObject> go, const ObjectAction& disable);

    std::vector<Ref<SceneObject>> pool;

    /// Objects whose return is pending, beside the timers of those returns.
    std::vector<Ref<SceneObject>> daleyPool;
    std::vector<std::shared_ptr<Scheduler>> schedulerList;
    Ref<SceneObject> torbel;
};
