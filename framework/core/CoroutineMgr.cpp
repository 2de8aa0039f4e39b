/*
 * Runs routines on this component and files their handles by work type in one map, which the stop
 * and clear calls search for what to stop.
 */
#include "framework/core/CoroutineMgr.h"

#include <algorithm>

REGISTER_COMPONENT(CoroutineMgr);

namespace {

void StopAll(const std::vector<RoutineHandle>& handles) {
    for (const RoutineHandle& handle : handles)
        handle.Stop();
}

} // namespace

RoutineHandle CoroutineMgr::StartCoroutine(EWorkType type, Routine routine) {
    RoutineHandle handle = StartRoutine(std::move(routine));
    std::vector<RoutineHandle>& group = dic[type];
    // Ended routines are swept out only when another starts in the same group.
    std::erase_if(group, [](const RoutineHandle& listed) { return listed.IsDone(); });
    // A routine that finishes before its first wait is already done here and is never listed.
    if (!handle.IsDone())
        group.push_back(handle);
    return handle;
}

void CoroutineMgr::StopCoroutine(EWorkType type, const RoutineHandle& handle) {
    handle.Stop();
    if (const auto group = dic.find(type); group != dic.end())
        std::erase(group->second, handle);
}

void CoroutineMgr::ClearCoroutines(EWorkType type) {
    if (const auto group = dic.find(type); group != dic.end()) {
        StopAll(group->second);
        dic.erase(group);
    }
}

void CoroutineMgr::UnInit() {
    SingletonMono::UnInit();
    for (const auto& [type, group] : dic)
        StopAll(group);
    dic.clear();
}
