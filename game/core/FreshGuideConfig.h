#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <string>
#include <vector>

/// The server table "FreshGuideConfig": one row for each tutorial step, in the order the steps are tried.
class FreshGuideConfig : public BaseConfig {
public:
    struct FreshGuideInfo {
        /// The step id: 101, 102, 103, 201, 301, 401 or 501.
        int guide_id = 0;

        /// Not read; the list order decides.
        int guide_priority = 0;

        /// Above 0: the step is on.
        int is_unlock = 0;

        /// The level of the step while the eCPM lies in `unlock_ecpm_area`; 0 means `default_unlock_level`.
        int unlock_level = 0;

        /// The eCPM band; empty holds for any eCPM.
        std::string unlock_ecpm_area;

        /// The level of the step outside the band.
        int default_unlock_level = 0;

        FIELDS(guide_id, guide_priority, is_unlock, unlock_level, unlock_ecpm_area, default_unlock_level)
    };

    struct FreshGuideList {
        std::vector<FreshGuideInfo> FreshGuideConfig;
        FIELDS(FreshGuideConfig)
    };

    FreshGuideList data;
    int status = 0;

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;

    FIELDS(data, status)
};
