/*
 * Adds an optional pass flag for each guide on top of the base trigger rule.
 */
#include "game/screens/guide/GuideTriggerEx.h"

#include <set>

bool GuideTriggerEx::IsTrigger(const GuideData& data) {
    if (!GuideTrigger::IsTrigger(data))
        return false;
    const auto found = gcDic.find(data.id);
    return found == gcDic.end() || found->second.pass;
}

bool GuideTriggerEx::LoadGuideConditions(const std::vector<GuideConditions>& list) {
    // The whole list is checked before the first insertion, so a refusal leaves the map unchanged:
    // `seen` finds repeats within the list, the map those from earlier loads.
    std::set<int> seen;
    for (const GuideConditions& condition : list)
        if (!seen.insert(condition.id).second || gcDic.contains(condition.id)) {
            Log::Error("The guide conditions name the guide {0} twice; none is added", condition.id);
            return false;
        }
    for (const GuideConditions& condition : list)
        gcDic.emplace(condition.id, condition);
    return true;
}
