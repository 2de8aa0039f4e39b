/*
 * Keeps the guides as pairs of a condition and an action and drives them from one list. A stage
 * start runs the actions whose condition holds, and an ending is passed to the actions whose
 * condition has the given type.
 */
#include "game/screens/guide/GameGuideManager.h"

#include "engine/base/Log.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/guide/Guide_Five_Action.h"
#include "game/screens/guide/Guide_One_Action.h"

void GameGuideManager::Init() {
    guideList.emplace_back(std::make_shared<Guide_One>(), std::make_shared<Guide_One_Action>());
    guideList.emplace_back(std::make_shared<Guide_Five>(), std::make_shared<Guide_Five_Action>());
    // The manager lives for the process, so its listener may hold it bare.
    EventManagerEx::OnGameStageStart.AddEventListener([this] { JudgeGuideStep(); });
}

void GameGuideManager::JudgeGuideStep() {
    for (const auto& [condition, action] : guideList) {
        Log::Info("{0}", EnumName(condition->gameGuideOverType));
        // A condition that holds does not stop the walk, so one stage start can start several
        // guides.
        if (condition->GuideOpenNeedCondition())
            action->GuideStart();
    }
}

void GameGuideManager::GameGuideOver(GameGuideOverType type, int step) {
    for (const auto& [condition, action] : guideList) {
        Log::Info("{0}", EnumName(condition->gameGuideOverType));
        // Only the type is compared, so an action's GuideOver must cope with a guide that never
        // started.
        if (condition->gameGuideOverType == type)
            action->GuideOver(step);
    }
}
