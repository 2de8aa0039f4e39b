/*
 * Polls the waiting guides on a scheduler and hands the first one that passes IsTrigger to
 * GuideManager. Init starts the polling and UnInit stops it. Each tick asks for the waiting list
 * anew, so a started guide that makes the others wait takes effect from the next tick.
 */
#include "framework/ui/guide/GuideTrigger.h"

#include "framework/core/CoroutineMgr.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/guide/GuideComponentMgr.h"

namespace {

constexpr float tickSeconds = 0.5f;

} // namespace

bool GuideTrigger::IsTrigger(const GuideData& data) {
    if (!data.enable)
        return false;
    if (data.mode != EGuideMode::Lua && !data.atUiName.empty() && !GameUIManager::Instance().IsHasUI(data.atUiName))
        return false;
    if (data.mode == EGuideMode::Lua && data.luaName.empty())
        return false;
    if (data.state != EGuideState::Ready)
        return false;
    // Only UI and scene guides have a target to look for; other types may start at this point.
    if (data.type != EGuideUnitType::UI && data.type != EGuideUnitType::Scene)
        return true;
    // An overlay guide needs a named target to copy, while the other modes may start without a
    // name.
    if (data.mode == EGuideMode::Overlay)
        return !data.compName.empty() && HasTarget(data);
    return data.compName.empty() || HasTarget(data);
}

bool GuideTrigger::HasTarget(const GuideData& data) {
    if (data.type == EGuideUnitType::UI)
        return GuideComponentMgr::FindGuideUnit(data.atUiName, data.compName).has_value();
    // Scene targets are registered under the guide's id as text: id 12 is looked up as "12".
    return GuideComponentMgr::Instance().FindGuideUnit(std::to_string(data.id)).has_value();
}

void GuideTrigger::Init() {
    scheduler = Scheduler::Get(&CoroutineMgr::Instance(), -1, tickSeconds, {this, &GuideTrigger::Tick});
    scheduler->StartScheduler();
}

void GuideTrigger::UnInit() {
    if (scheduler)
        scheduler->StopScheduler();
}

void GuideTrigger::Tick() {
    waitGuides = GuideManager::Instance().GetWaitGuides();
    // Walks the trigger's own copy, because StartGuide erases from the manager's list.
    for (const GuideData& data : waitGuides) {
        if (IsTrigger(data)) {
            GuideManager::Instance().StartGuide(data.id);
            return;
        }
    }
}
