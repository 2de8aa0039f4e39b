#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply of the lucky-draw post. A reply without "data" is a failed request.
class LuckyLotteryData {
public:
    struct LuckyLotteryInfo {
        int next_stage = 0;
        int award_stage_num = 0;

        /// A lucky draw is due.
        bool state = false;

        /// Seconds until it is due.
        int date = 0;
        int sure_luck_draw = 0;
        FIELDS(next_stage, award_stage_num, state, date, sure_luck_draw)
    };

    std::optional<LuckyLotteryInfo> data;
    int status = 0;

    FIELDS(data, status)
};
