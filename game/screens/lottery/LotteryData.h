#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

/// A draw of the lucky wheel, carried from the draw to the spin and on to the prize. `withdraw_id` is the
/// withdrawal that a transfer prize asks the backend for; a draw made on the client uses the field's `draw_id`.
class LotteryData {
public:
    struct LotteryInfo {
        int draw_id = 0;
        int gift_type = 0;
        /// Yuan for cash and transfers, ingots for gold.
        double reward = 0;
        int withdraw_id = 0;
        FIELDS(draw_id, gift_type, reward, withdraw_id)
    };

    LotteryInfo data;
    FIELDS(data)
};

// The reply of the daily chest's draw, `LotteryDataResponse`, lives with the chest that reads it.

/// One entry of a timed lottery list.
struct LotteryDataItem {
    int type_id = 0;
    double reward = 0;
    int gift_type = 0;
    std::string gift_pic;
    int end_time = 0;
    int stage_num = 0;
    int now_date = 0;
    std::string date;
    bool state = false;
    FIELDS(type_id, reward, gift_type, gift_pic, end_time, stage_num, now_date, date, state)
};

/// A timed lottery list.
class LotteryRoot {
public:
    std::string message;
    std::vector<LotteryDataItem> data;
    int status = 0;
    FIELDS(message, data, status)
};
