#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply of the auto-withdraw post. A reply without "data" is a failed request.
class AutoData {
public:
    struct AutoInfo {
        /// A withdrawal is due.
        bool is_withdraw = false;

        /// Its amount in yuan.
        double amount = 0;
        int remain_times = 0;

        /// The level at which it redeems.
        int redreem_level = 0;
        int id = 0;

        /// Its eCPM band.
        std::string ecpm_area;

        /// The time limit, in seconds.
        int limit_time = 0;
        FIELDS(is_withdraw, amount, remain_times, redreem_level, id, ecpm_area, limit_time)
    };

    std::optional<AutoInfo> data;
    int status = 0;

    FIELDS(data, status)
};
