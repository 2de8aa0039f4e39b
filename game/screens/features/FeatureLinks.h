#pragma once

#include "engine/base/Action.h"

#include <string>

/// The feature screens' calls into the parts of the game that answer for toasts and the hub.
/// Each of those parts fills its own entries when it starts. An entry left empty does nothing. Main thread only.
struct FeatureLinks {
    /// Shows a short toast with the text.
    Action<const std::string&> OpenUIFlapScreen;

    /// Tells the hub whether a daily task can be claimed.
    Action<bool> UpdateTaskStage;

    /// The one set of links of the run.
    static FeatureLinks& Get();
};
