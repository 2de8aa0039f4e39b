#pragma once

#include "engine/base/Fields.h"

/// First-time flags kept under "AdData"; each is 0 until set. The ones not named below are stored and not used.
struct AdData {
    int FirstEnter = 0;
    /// 1 once the first finish of loading has been tracked.
    int splashAdId = 0;
    int nCostomCount = 0;
    int nDrawClickCount = 0;
    int FirstTips = 0;
    int GatherLotteryCount = 0;
    int nLotteryTime = 0;
    /// 1 when the current auto-withdrawal redeem level was already seen on an earlier refresh.
    int nAutoOpenStage = 0;
    /// The auto-withdrawal redeem level seen last.
    int Stage_Num = 0;
    /// 1 once the first visitor login has been tracked.
    int nLoginType = 0;

    FIELDS(FirstEnter, splashAdId, nCostomCount, nDrawClickCount, FirstTips, GatherLotteryCount, nLotteryTime,
           nAutoOpenStage, Stage_Num, nLoginType)
};
