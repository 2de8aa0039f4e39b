#pragma once

#include "game/core/CoroutineItem.h"

/// A routine that can be started, paused, stopped and restarted by a caller. Its state lives on a scene object
/// of its own; the routine itself runs on the component given. Main thread only.
class CoroutineCtrl {
public:
    /// The id that the next controller takes.
    static inline int _id = 0;

    /// Makes the state object and takes the next id; starts nothing.
    CoroutineCtrl(Ref<Component> mono, Routine routine);

    int ID() const { return id; }

    /// Runs the routine on the component, from where it stood.
    void Start();

    /// These only set the state; a paused or stopped routine ends its run at its next step.
    void Pause();
    void Stop();
    void Continue();

    /// Ends the current run, if any, and starts again; the routine goes on from where it stood.
    void ResetStart();

    /// Takes a new id; a manager that registered the old one still lists it under that.
    void ResetData();

    Ref<CoroutineItem> _item;
    Ref<Component> _mono;
    std::shared_ptr<Routine> _routine;
    RoutineHandle _coroutine;

private:
    int id = 0;
};
