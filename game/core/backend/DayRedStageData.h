#pragma once

#include "engine/base/Fields.h"

/// The reply of the daily red packet's state.
struct DayRedStageData {
    struct Data {
        /// Daily red packets left.
        int remain_times = 0;
        double reward = 0;
        FIELDS(remain_times, reward)
    };

    Data data;
    int status = 0;

    FIELDS(data, status)
};
