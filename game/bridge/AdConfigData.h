#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <vector>

/// One row of the server table "ad_config": an ad that screens ask for by `ad_config_id`.
struct AdConfigInfo {
    std::string adpos_name;
    /// 1: the ad service knows this ad by `change_mPlacementId`.
    int is_default = 0;
    int ad_config_id = 0;
    std::string ad_type_name;
    std::string mPlacementId;
    std::string ad_scenes_name;
    std::string change_mPlacementId;
    /// "0" splash, "1" rewarded video, "2" feed, "3" interstitial.
    std::string ad_type;
    std::string adtrack_scenes_name;

    FIELDS(adpos_name, is_default, ad_config_id, ad_type_name, mPlacementId, ad_scenes_name, change_mPlacementId,
           ad_type, adtrack_scenes_name)
};

/// The table "ad_config" as the table cache keeps it.
class AdConfigData final : public BaseConfig {
public:
    struct AdConfigInfoList {
        std::vector<AdConfigInfo> ad_config;

        FIELDS(ad_config)
    };

    AdConfigInfoList data;
    int status = 0;

    FIELDS(data, status)

    /// The rows need no preparation: always throws `std::logic_error`.
    void InitData() override;
};
