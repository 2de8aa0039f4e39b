#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <string>
#include <vector>

/// The server table "ClearRewardConfig": the divisor of the clear reward by range of stages.
struct ClearRewardConfig : BaseConfig {
    struct ClearRewardInfo {
        int clear_id = 0;

        /// An inclusive range of stages written "[a,b]", such as "[1,5]".
        std::string level_area;
        double m_value = 0;
        double n_value = 0;

        FIELDS(clear_id, level_area, m_value, n_value)
    };

    struct Data {
        std::vector<ClearRewardInfo> ClearRewardConfig;
        FIELDS(ClearRewardConfig)
    };

    Data data;
    int status = 0;
    FIELDS(data, status)

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;
};
