#pragma once

#include "engine/base/Fields.h"

#include <string>

/// The reply of the daily chest page's state.
struct DailyBoxData {
    struct Data {
        /// Chest coins collected.
        int reward = 0;
        int common_times = 0;
        int advanced_times = 0;
        int withdraw_id = 0;

        /// Chest coins needed to withdraw.
        int withdraw_limit = 0;

        /// Chest coins per yuan.
        int withdraw_scale = 0;
        double user_reward = 0;
        std::string reset_time;
        FIELDS(reward, common_times, advanced_times, withdraw_id, withdraw_limit, withdraw_scale, user_reward,
               reset_time)
    };

    int statue = 0;
    std::string message;
    Data data;

    FIELDS(statue, message, data)
};
