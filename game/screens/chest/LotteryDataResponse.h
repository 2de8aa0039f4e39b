#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <string>
#include <vector>

/// The reply of a chest draw: one entry per prize. A reply without data is a failed draw.
struct LotteryDataResponse {
    struct DayBoxLottery {
        /// 0 red-packet cash; any other kind chest coins.
        int reward_type = 0;
        double reward = 0;
        FIELDS(reward_type, reward)
    };

    struct DayBoxLotterydata {
        std::string user_reward;
        int user_box_coin = 0;
        std::vector<DayBoxLottery> list;
        FIELDS(user_reward, user_box_coin, list)
    };

    std::optional<DayBoxLotterydata> data;
    int status = 0;

    FIELDS(data, status)
};
