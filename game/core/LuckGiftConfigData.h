#pragma once

#include "engine/base/Fields.h"

#include <vector>

/// The server table "LuckGiftConfig": the level-pass lottery steps. It is fetched afresh on every refresh of the
/// player record and never cached.
struct LuckGiftConfigData {
    struct LuckGiftConfigItem {
        int draw_id = 0;
        int per_level = 0;

        /// The stage range of the step; the second value is the stage whose pass the step rewards.
        std::vector<int> level_area;
        int valid_time = 0;
        FIELDS(draw_id, per_level, level_area, valid_time)
    };

    struct LuckGiftList {
        std::vector<LuckGiftConfigItem> LuckGiftConfig;
        FIELDS(LuckGiftConfig)
    };

    LuckGiftList data;
    int status = 0;

    FIELDS(data, status)
};
