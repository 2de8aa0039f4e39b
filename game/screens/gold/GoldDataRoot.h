#pragma once

#include "engine/base/Fields.h"

#include <vector>

/// The reply of the gold rate ladder: one row per level from which a rate applies.
struct GoldDataRoot {
    struct GoldDataItem {
        /// The stage from which the row applies.
        int level_id = 0;

        /// The withdrawal tier of the row.
        int exchange_id = 0;

        /// Ingots per yuan.
        int gold_exchange = 0;

        /// Ingots and user level needed to withdraw.
        int gold_count_limit = 0;
        int gold_level_limit = 0;

        FIELDS(level_id, exchange_id, gold_exchange, gold_count_limit, gold_level_limit)
    };

    std::vector<GoldDataItem> data;
    int status = 0;

    FIELDS(data, status)
};
