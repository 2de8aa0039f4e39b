#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply of the stage verification: the amounts of the level's red packet.
struct RedpacketData {
    struct RedpacketInfo {
        /// Yuan. The defaults are single-precision values widened to double.
        double reward = static_cast<double>(0.222f);

        /// Seconds since 1970 UTC.
        int create_time = 1;
        double actual_reward = static_cast<double>(0.333f);
        FIELDS(reward, create_time, actual_reward)
    };

    RedpacketInfo data;
    int status = 0;
    FIELDS(data, status)
};

/// The reply of the level red packet's server claim. A reply without "data" grants nothing.
struct RedpacketLevelData {
    struct RedpacketLevelInfo {
        /// Yuan.
        float money = 0;

        /// Gold ingots.
        int gloden = 0;
        int red_pack_count_show = 0;
        FIELDS(money, gloden, red_pack_count_show)
    };

    std::optional<RedpacketLevelInfo> data;
    int status = 0;
    FIELDS(data, status)

    /// Whether the backend reports success and sent the amounts.
    bool IsGranted() const { return status == 200 && data.has_value(); }
};
