/*
 * Runs the first-level guide in two steps. The start puts up the mask and subscribes to the event
 * for the built map; that event lifts the mask, picks the largest tile group and opens the pane
 * with it.
 */
#include "game/screens/guide/Guide_One_Action.h"

#include "engine/base/Log.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/guide/GameGuideFeeblePaneScreen.h"
#include "game/screens/guide/GameGuideManager.h"
#include "game/screens/tools/UITools.h"

void Guide_One_Action::GuideStart() {
    // Drops the subscription of an earlier start, so that one map event does not run StartGuide
    // twice.
    mapBuilt.Resease();
    // The guides live as long as their manager, which lives for the process.
    mapBuilt = EventManagerEx::OnGameStageStart_delayMapCreat.Register([this] { StartGuide(); });
    UITools::SetMaskPanel(true);
}

void Guide_One_Action::StartGuide() {
    // The mask goes before the search, because the early return below would otherwise leave the
    // board blocked.
    UITools::SetMaskPanel(false);
    const GameGuideManager::MapGroups& groups = GameGuideManager::Instance().mapGroups;
    // Calling an empty std::function throws, so an unset source is replaced by an empty list.
    std::vector<GuideCube> group = LargestGroup(groups ? groups() : std::vector<std::vector<GuideCube>>{});
    if (group.empty()) {
        Log::Warning("The first-level guide finds no group of tiles on the map");
        return;
    }
    GameUIManager::Instance().OpenUI<GameGuideFeeblePaneScreen>(
        std::make_shared<GuideData_newperson>(1, std::move(group)));
}

void Guide_One_Action::GuideOver(int /*step*/) {
    mapBuilt.Resease();
    mapBuilt = {};
}

std::vector<GuideCube> Guide_One_Action::LargestGroup(const std::vector<std::vector<GuideCube>>& groups) {
    const std::vector<GuideCube>* largest = nullptr;
    // Only a strictly larger group replaces the choice: sizes 3, 5, 5 give the second group.
    for (const std::vector<GuideCube>& group : groups)
        if (!largest || group.size() > largest->size())
            largest = &group;
    return largest ? *largest : std::vector<GuideCube>{};
}
