#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

/// A call repeated a number of times at a fixed interval of game time, after an initial delay, run as a routine on
/// a host component; it ends with its host. Build one with `Get`, configure it, then start it:
///
///     Scheduler::Get(host, 3, 1, tick)->SetDaley(0.5f).SetComplate(done).StartScheduler();
///
/// Main thread only.
class Scheduler : public std::enable_shared_from_this<Scheduler> {
public:
    /// Every scheduler made by `Get` that has not finished, been stopped or lost its host.
    static const std::vector<std::shared_ptr<Scheduler>>& Container() { return s_container; }

    /// A scheduler of `time` ticks (-1 for endless) on `go`, `duration` seconds apart at the current time scale; a
    /// later change of the scale does not change the interval. It is not started.
    static std::shared_ptr<Scheduler> Get(Ref<Component> go, int time, float duration, Action<> cb);

    /// Runs `cb` once, `daley` seconds of game time from now (at the next frame at the soonest), on the routine
    /// manager's object.
    static std::shared_ptr<Scheduler> DaleyScheduler(float daley, Action<> cb);

    /// Stops every listed scheduler, then empties the list.
    static void StopAllCoroutine();

    /// The initial delay in seconds of game time.
    Scheduler& SetDaley(float d);

    /// Runs one interval after the last tick, and right after the delay when there are no ticks.
    Scheduler& SetComplate(Action<> action);

    /// Does nothing when started already. On a host that is gone or inactive, logs a warning and stays unstarted.
    Scheduler& StartScheduler();

    /// Ends the routine without completion; a later start begins again from the delay with a fresh count.
    Scheduler& StopScheduler();

    bool IsStart() const { return isStart; }

private:
    Scheduler() = default;

    static Routine Run(std::shared_ptr<Scheduler> self);

    static inline std::vector<std::shared_ptr<Scheduler>> s_container;

    Ref<Component> _go;
    int _time = 0;
    float _duration = 0;
    Action<> _cb;
    RoutineHandle _co;
    float _daley = 0;
    Action<> _complate;
    bool isStart = false;
};
