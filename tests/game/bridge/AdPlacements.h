#pragma once

#include "game/bridge/AdConfigData.h"
#include "game/core/GameDataManager.h"

#include <memory>
#include <string>
#include <vector>

/// Puts these rows in the table cache as the ad table, in place of the one that the backend would send.
inline void UseAdPlacements(std::vector<AdConfigInfo> rows) {
    auto table = std::make_shared<AdConfigData>();
    table->data.ad_config = std::move(rows);
    GameDataManager::Instance().configDic["ad_config"] = table;
}

/// Makes the ad table hold only the rewarded ad of `adConfigId`, which the ad service knows as
/// "reward-<adConfigId>".
inline void UseRewardedPlacement(int adConfigId) {
    UseAdPlacements(
        {{.ad_config_id = adConfigId, .mPlacementId = "reward-" + std::to_string(adConfigId), .ad_type = "1"}});
}
