#pragma once

#include "engine/base/Fields.h"

#include <algorithm>

/// The player record that the backend keeps, as its replies carry it.
struct PlayerGameData {
    /// The backend's user id, which the request token carries.
    int uid = 0;
    int level = 0;
    int stage_num = 0;

    /// The score reached in the current stage, and the score that the stage asks for.
    int current_source = 0;
    int target_source = 0;

    /// The cash balance in yuan.
    double reward = 0;

    /// Gold ingots.
    int gloden = 0;
    int NextLevel = 0;

    /// The next stage at which a withdrawal or draw is due.
    int NextStage_num = 0;
    int award_stage_num = 0;

    /// The accumulated score.
    int acc_source = 0;

    /// The surprise red packet's amount in yuan.
    double nSurprisedreward = 0;

    /// The stage of the guided first withdrawal.
    int GuideLevel = 0;
    bool is_excitation = false;

    /// The levels still to play until `target` is passed, the current stage included. Once the stage has gone past
    /// the target (the backend's next withdrawal level can lag behind it) none are left, never a negative number.
    int LevelsLeftTo(int target) const { return std::max(target - stage_num + 1, 0); }

    FIELDS(uid, level, stage_num, current_source, target_source, reward, gloden, NextLevel, NextStage_num,
           award_stage_num, acc_source, nSurprisedreward, GuideLevel, is_excitation)
};
