#pragma once

#include <string>

/// An ad's id, type, cool-down and play count, with the current ones. Nothing reads it.
struct AdControllerParam {
    AdControllerParam(std::string adId, std::string adType, int adCd, int adTimes)
        : adId(std::move(adId)), adType(std::move(adType)), adCd(adCd), adTimes(adTimes) {}

    std::string adId;
    std::string adType;
    int adCd = 0;
    int adTimes = 0;
    int curCd = 0;
    int curTimes = 0;
};
