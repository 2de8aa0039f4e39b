#pragma once

#include "engine/base/Fields.h"

/// The reply of the daily chest's state.
struct DayBoxGuideData {
    struct DayBoxInfo {
        int if_first = 0;
        int common_times = 0;
        int advanced_times = 0;
        FIELDS(if_first, common_times, advanced_times)
    };

    DayBoxInfo data;
    int status = 0;

    FIELDS(data, status)
};
