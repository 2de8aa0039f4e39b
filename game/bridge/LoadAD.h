#pragma once

#include "engine/base/Action.h"

#include <string>

/// A loader that plays an ad by placement id and type ("0" splash, "1" rewarded video, "2" feed, "3"
/// interstitial) and tracks the ad's path in the analytics. Main thread only.
class LoadAD {
public:
    /// True from a successful load until the ad closes, times out or fails to load.
    static inline bool bIsShow = false;

    /// Logs and tracks the trigger, then has the ad service load the ad with handlers that track each event and
    /// run the given action; `bIsAutoShow` shows the ad once it has loaded. `Reason` is the ad's scene.
    static void LoadGromoreAd(std::string Reason, std::string ADid, std::string nType, Action<> onAdClickedCallback,
                              Action<> onAdShowCallback, Action<> onAdDismissCallback, Action<> onAdLoadTimeoutCallback,
                              Action<> onAdLoadFailCallback, Action<> onAdLoadSuccessCallback,
                              Action<> onRewardVerifyCallback, Action<> OnShowFailCallback, Action<> OnLoadingCallback,
                              bool bIsAutoShow);

    /// Shows a loaded ad by its type; a feed ad along the bottom quarter of the screen. Another type does nothing.
    /// False when the service refused the show.
    static bool ShowGromoreAd(const std::string& ADid, const std::string& nType);
};
