/*
 * Times named stretches of work by pairing `Begin` and `End` through a shared map.
 */
#include "game/core/FunctionAnalysis.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

void FunctionAnalysis::Begin(const std::string& name) {
    startTime = Clock::Get().RealTime();
    times[name] = startTime;
    Log::Info("性能分析-> {0} 开始时间 :{1} ", name, startTime);
}

void FunctionAnalysis::End(const std::string& name) {
    const double now = Clock::Get().RealTime();
    const auto found = times.find(name);
    // The entry is not erased, so repeated `End` calls measure from the same `Begin`.
    const double start = found != times.end() ? found->second : startTime;
    Log::Info("性能分析-> {0} 结束时间 :{1} 消耗时间：{2}", name, now, now - start);
}
