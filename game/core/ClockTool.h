#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Routine.h"

#include <map>

NAMED_ENUM(ClockType, advise = 0);

/// One named countdown.
struct ClockInfo {
    /// The countdown's routine, while it runs.
    RoutineHandle coroutine;
    ClockType clockType = ClockType::advise;

    /// Counting down now.
    bool isExecute = false;

    /// Seconds left.
    float remainTime = 0;

    /// Seconds to count down from.
    float maxTime = 0;
};

/// Named countdowns that count in steps of 0.2 s of game time on the routine manager's object. A clock that has
/// run down stays, at 0. Main thread only.
class ClockTool {
public:
    /// Counts the clock down from `time` seconds, restarting it when it runs already.
    static void ClockTime(ClockType clocktype, float time);

    /// Seconds left on the clock; 0 for a clock that was never set.
    static float RequireClockTime(ClockType clocktype);

    static inline std::map<ClockType, ClockInfo> clockDic;

private:
    static Routine CountDown(ClockType clocktype);
};
