#pragma once

#include "engine/base/Fields.h"

/// The run-time feature flags that the backend's replies set; all clear at start.
struct FunctionStage {
    /// An automatic withdrawal is due.
    bool bAutoDraw = false;

    /// A lucky draw is due.
    bool bLotteryDraw = false;

    /// A surprise red packet is due.
    bool bLuckRed = false;

    /// The hub shows the guide withdrawal's tip.
    bool bGuideTips = false;

    /// The guided first withdrawal can be made.
    bool bGuideDraw = false;
    bool bSurprised = false;
    bool bGuideDayBox = false;

    FIELDS(bAutoDraw, bLotteryDraw, bLuckRed, bGuideTips, bGuideDraw, bSurprised, bGuideDayBox)
};
