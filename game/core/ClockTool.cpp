#include "game/core/ClockTool.h"

#include "engine/base/Log.h"
#include "framework/core/CoroutineMgr.h"

namespace {

constexpr float step = 0.2f;

} // namespace

void ClockTool::ClockTime(ClockType clocktype, float time) {
    Log::Info("计时器类型：{0}maxTime:{1}", EnumName(clocktype), time);
    const auto found = clockDic.find(clocktype);
    if (found != clockDic.end()) {
        found->second.coroutine.Stop();
        found->second.maxTime = time;
    } else {
        clockDic.emplace(clocktype, ClockInfo{.clockType = clocktype, .maxTime = time});
    }
    // The entry exists before the routine runs up to its first wait, which fills it in.
    RoutineHandle handle = CoroutineMgr::Instance().StartRoutine(CountDown(clocktype));
    clockDic.at(clocktype).coroutine = std::move(handle);
}

float ClockTool::RequireClockTime(ClockType clocktype) {
    const auto found = clockDic.find(clocktype);
    if (found == clockDic.end())
        return 0;
    Log::Info("计时器类型：{0}remainTime:{1}", EnumName(clocktype), found->second.remainTime);
    return found->second.remainTime;
}

Routine ClockTool::CountDown(ClockType clocktype) {
    // Map entries never move and clocks are never removed, so the reference stays valid.
    ClockInfo& info = clockDic.at(clocktype);
    info.remainTime = info.maxTime;
    info.isExecute = true;
    while (true) {
        co_await WaitForSeconds(step);
        info.remainTime -= step;
        if (info.remainTime <= 0) {
            info.remainTime = 0;
            info.isExecute = false;
            co_return;
        }
    }
}
