#pragma once

#include "game/bridge/MoneyInfo.h"
#include "game/core/BaseConfig.h"

#include <map>
#include <vector>

/// The withdrawal tiers, of which those that hold for the player's eCPM are kept by tier key.
class CMoneyConfig : public BaseConfig {
public:
    /// Every row, filled by the owner.
    std::vector<MoneyInfo> MoneyConfig;

    /// The kept rows by `placement_id`.
    std::map<int, MoneyInfo> infoDic;

    /// Keeps the rows whose `ecpm_area` holds for the player's eCPM, or every row when the first has no
    /// condition. Throws `std::invalid_argument` for a table with no rows or two kept rows of one key.
    void InitData() override;

    /// The kept row of that key; throws `std::out_of_range` for a key that is not kept.
    const MoneyInfo& operator[](int placement_id) const;
};
