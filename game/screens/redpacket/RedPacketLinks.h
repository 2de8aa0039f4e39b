#pragma once

#include "engine/base/Action.h"
#include "engine/base/Math.h"

#include <functional>
#include <string>

/// The level red packet's calls into the parts of the game that answer for the older board, the tutorial and the
/// time texts. Each of those parts fills its own entries when it starts. An entry left
/// empty does nothing or gives nothing: no tutorial step is running and no older board has a map. Main thread
/// only.
struct RedPacketLinks {
    /// Whether the older board has a map, and its start of the next level.
    std::function<bool()> HasOldBoardMap;
    Action<> NextStage;

    // The tutorial.

    /// Whether the tutorial's step 201 is running.
    std::function<bool()> IsGuideStep201;

    /// Points the guide screen's finger at an anchored position, opening the guide screen first when it is not
    /// open.
    Action<Vec3> PlayGuideFinger;

    /// Completes step 201 and stops the guide screen's animation.
    Action<> CompleteGuideStep201;

    /// Seconds as a clock text, such as 01:02:05.
    std::function<std::string(float)> FormatTime;

    /// The one set of links of the run.
    static RedPacketLinks& Get();
};
