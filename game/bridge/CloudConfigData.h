#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <vector>

/// One row of the server table "CloudConfig": how often the ads of a position play, for an eCPM band.
struct CloudConfigItem {
    std::string cloud_ps;
    int cloud_type = 0;
    /// N of the position's every-N-th gate, or a level number for the positions that name one.
    int cloud_interval = 0;
    int cloud_position = 0;
    int cloud_config_id = 0;
    /// Seconds of cool-down after an ad of this position.
    int cd_times = 0;
    /// "[a,b)" holds a <= eCPM < b; empty holds every eCPM.
    std::string ecpm_area;
    /// 1: the position's row when no band holds.
    int is_default = 0;

    FIELDS(cloud_ps, cloud_type, cloud_interval, cloud_position, cloud_config_id, cd_times, ecpm_area, is_default)
};

/// The table "CloudConfig" as the table cache keeps it.
class CloudConfigData final : public BaseConfig {
public:
    struct CloudConfigList {
        std::vector<CloudConfigItem> CloudConfig;

        FIELDS(CloudConfig)
    };

    CloudConfigList data;
    int status = 0;

    FIELDS(data, status)

    /// The rows need no preparation: always throws `std::logic_error`.
    void InitData() override;
};
