#pragma once

#include "engine/base/Fields.h"

#include <vector>

/// The reply of the level tasks' list.
struct LevelRewadData {
    /// One level task; each number is 1 when its key is missing.
    struct LevelRewaditem {
        int level_task_id = 1;
        int reward_level = 1;
        int reward_stage = 1;

        /// The reward in yuan.
        int money_counts = 1;

        /// 0 to do, 1 claimable, 2 claimed.
        int status = 1;
        int is_unlock = 1;
        FIELDS(level_task_id, reward_level, reward_stage, money_counts, status, is_unlock)
    };

    struct LevelRewaddata {
        int user_level = 0;
        int stage_num = 0;
        int withdraw_limit = 0;
        int withdraw_id = 0;
        int reward = 0;
        std::vector<LevelRewaditem> list;
        FIELDS(user_level, stage_num, withdraw_limit, withdraw_id, reward, list)
    };

    LevelRewaddata data;
    int status = 0;

    FIELDS(data, status)
};
