#pragma once

#include "framework/core/SingletonTemplate.h"
#include "game/screens/guide/GuideCondition.h"
#include "game/screens/guide/GuideData_newperson.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// The older board's level guides: each start condition paired with its guide, walked in the order of
/// registration at every stage start. Main thread only.
class GameGuideManager : public SingletonTemplate<GameGuideManager> {
public:
    /// The tile groups of the older board's current map, in the map's order; the older launcher sets it when it
    /// enters the board, and it reads empty while the board has no map. Unset, the first-level guide finds no group.
    using MapGroups = std::function<std::vector<std::vector<GuideCube>>()>;

    std::vector<std::pair<std::shared_ptr<GuideCondition>, std::shared_ptr<GuidAction>>> guideList;
    MapGroups mapGroups;

    /// Registers the first-level and the fifth-level guide and listens to the stage starts.
    void Init() override;

    /// Logs each condition's kind and starts the guide of every condition that holds.
    void JudgeGuideStep();

    /// Logs each condition's kind and ends, at the step, the guides of that kind.
    void GameGuideOver(GameGuideOverType type, int step);

    // Entries of a guide that were never filled in.
    void OpenGuide_StageOne() {}
    void OpenGuide_StageFive() {}
    void OpenGuide_Rect(Rect /*rect*/) {}
};
