#pragma once

#include "engine/base/Ref.h"

/// The feed (banner) ads that the reward pop-ups show while they are open.
struct FeedAd {
    /// Loads and shows the feed ad of the row; once it reports success or showing after its screen has closed,
    /// its view is removed.
    static void Show(int adConfigId, const Lifetime& screen);

    /// Removes the view of the row's feed ad; nothing without the row.
    static void Remove(int adConfigId);
};
