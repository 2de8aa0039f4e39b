/*
 * Ties a feed ad to the screen that asked for it.
 */
#include "game/screens/reward/FeedAd.h"

#include "game/bridge/AdManagerNative.h"
#include "game/bridge/AdPlayManger.h"

void FeedAd::Show(int adConfigId, const Lifetime& screen) {
    // The lifetime is captured by value, so the check still works when the ad reports after the
    // caller's screen is gone.
    const auto removeWhenClosed = [adConfigId, screen] {
        if (!screen.IsAlive())
            Remove(adConfigId);
    };
    AdPlayManger::Instance().LoadAndShow(adConfigId, removeWhenClosed, {}, {}, {}, removeWhenClosed);
}

void FeedAd::Remove(int adConfigId) {
    if (const auto placementId = AdPlayManger::Instance().GetAdConfigInfoId(adConfigId))
        AdManagerNative::Instance().RemveFeedView(*placementId);
}
