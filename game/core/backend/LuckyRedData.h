#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply of the surprise red packet's check. A reply without "data" is a failed request.
class LuckyRedData {
public:
    struct LuckyRedInfo {
        /// A surprise red packet is due.
        bool is_luck = false;

        /// Its amount in yuan.
        double reward = 0;
        FIELDS(is_luck, reward)
    };

    std::optional<LuckyRedInfo> data;
    int status = 0;

    FIELDS(data, status)
};
