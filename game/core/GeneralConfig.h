#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <vector>

/// The server table "GeneralConfig": the WeChat login gate and the board's clear and effect timings. Only the
/// first row is read.
class GeneralConfig : public BaseConfig {
public:
    struct LuckGiftDrawInfo {
        /// Not 0: the WeChat login gate opens the authorisation page first; 0: it logs in at once.
        int WeChat_authorize_ui = 0;

        /// Clear timings of small, middle and large groups, in seconds.
        double low_count_clear_speed = 0;
        double normal_count_clear_speed = 0;
        double high_count_clear_speed = 0;

        /// Effect timings, in seconds.
        double scale_creat_time = 0;
        double explod_creat_time = 0;
        double star_creat_time = 0;
        double redpack_creat_time = 0;
        double redpack_fly_wait_time = 0;
        double redpack_fly_speed_time = 0;

        FIELDS(WeChat_authorize_ui, low_count_clear_speed, normal_count_clear_speed, high_count_clear_speed,
               scale_creat_time, explod_creat_time, star_creat_time, redpack_creat_time, redpack_fly_wait_time,
               redpack_fly_speed_time)
    };

    struct LuckGiftDrawList {
        std::vector<LuckGiftDrawInfo> GeneralConfig;
        FIELDS(GeneralConfig)
    };

    LuckGiftDrawList data;
    int status = 0;

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;

    FIELDS(data, status)
};
