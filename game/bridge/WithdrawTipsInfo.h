#pragma once

#include "engine/base/Fields.h"

/// The next-withdrawal hint that the withdraw list gives: what is still missing, and how far the player is.
struct WithdrawTipsInfo {
    /// The rich-text line of what is missing; empty when nothing is.
    std::string NextDraw_Tips;

    /// Every condition of the aimed tier is met.
    bool bDraw = false;

    /// The missing condition is the number of videos watched.
    bool bStage = false;

    /// The progress of the first unmet condition, from 0 to 1.
    float WithdrawValue = 0;

    /// The aimed tier's amount in yuan.
    double drawReward = 0;

    FIELDS(NextDraw_Tips, bDraw, bStage, WithdrawValue, drawReward)
};
