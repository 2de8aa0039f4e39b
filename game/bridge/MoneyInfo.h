#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// One withdrawal tier.
struct MoneyInfo {
    int money_id = 0;

    /// The eCPM condition under which the row applies; absent in a table that applies to every eCPM.
    std::optional<std::string> ecpm_area;

    /// The tier's key.
    int placement_id = 0;

    /// The amount in yuan, and the balance in yuan that the player must hold for it.
    float money_count = 0;
    float red_bag_count = 0;

    /// What the player must have reached.
    int user_level = 0;
    int login_days = 0;
    int redeem_times = 0;
    int level_complete = 0;

    FIELDS(money_id, ecpm_area, placement_id, money_count, red_bag_count, user_level, login_days, redeem_times,
           level_complete)
};
