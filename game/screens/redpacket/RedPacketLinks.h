#pragma once

#include "engine/base/Action.h"
#include "engine/base/Math.h"

#include <functional>
#include <string>

/// The level red packet's calls into the parts of the game that answer for the older board, the tutorial, the ad
/// rules, the reward animations and the time texts. Each of those parts fills its own entries when it starts (the calls
/// shared with the other feature screens are in `FeatureLinks`). An entry left empty does nothing or gives nothing: no
/// ad gate lets an ad through, and no tutorial step is running. Main thread only.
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

    // The ad rules and the ad service.

    /// The counter gate of an ad name and position: runs the first action when it lets the request through and
    /// the second when it refuses.
    Action<const std::string&, int, const Action<>&, const Action<>&> SetAdIsPlay;

    /// Whether the counter of the ad name has reached the value of the position.
    std::function<bool(const std::string&, int)> GetAdIsPlayCount;

    /// Whether the player's stage is one at which an interstitial is due.
    std::function<bool()> GetInterstitialAdPlayInfo;

    /// Shows the interstitial of that position, without callbacks.
    Action<int> ShowInterstitial;

    /// Loads the feed ad of that position; the first action runs once it has loaded, the second once it has
    /// closed.
    Action<int, const Action<>&, const Action<>&> LoadFeed;
    Action<int> ShowFeed;
    Action<int> CloseFeed;

    /// Removes the feed view of that position.
    Action<int> RemveFeedView;

    // The reward animations.

    /// The red-packet animation of an amount in yuan, and the one of yuan and gold ingots.
    Action<float> PlayRedAni;
    Action<float, int> PlayRedGoldAni;

    /// Seconds as a clock text, such as 01:02:05.
    std::function<std::string(float)> FormatTime;

    /// The one set of links of the run.
    static RedPacketLinks& Get();
};
