#pragma once

#include "engine/base/Action.h"

#include <string>

/// The feature screens' calls into the parts of the game that answer for toasts, rewarded ads, the reward pop-ups
/// and the hub. Each of those parts fills its own entries when it
/// starts. An entry left empty does nothing or gives nothing: without an ad service no rewarded ad completes, so
/// nothing is granted. Main thread only.
struct FeatureLinks {
    /// Shows a short toast with the text.
    Action<const std::string&> OpenUIFlapScreen;

    /// Loads and shows the rewarded ad of that position; the action runs only after a completed view.
    Action<int, const Action<>&> LoadAndShow;

    /// Opens the reward pop-up of that kind with the amount in yuan and the gold ingots.
    Action<int, float, int> LoadGetTipPanel;

    /// Tells the hub whether a daily task can be claimed.
    Action<bool> UpdateTaskStage;

    /// The one set of links of the run.
    static FeatureLinks& Get();
};
