/*
 * Follows one ad from load to close and turns the service's events into the caller's callbacks.
 * `Events` binds the handlers to the request, a load leads to `Show` when `isAutoShow` is set, and
 * the flags then decide which later events still count. Each flag is set before its callback runs,
 * so an event raised inside the callback finds the new state.
 */
#include "game/bridge/AdRequest.h"

#include "engine/base/Log.h"
#include "engine/scene/Display.h"
#include "game/bridge/AdManagerNative.h"

AdCallBack AdRequest::Events(const std::shared_ptr<AdRequest>& request) {
    // Each handler holds a share of the request, which keeps it alive for as long as the service
    // keeps the handlers.
    const auto on = [request](void (AdRequest::*event)()) {
        return AdCallBack::Handler([request, event](const std::string&) { ((*request).*event)(); });
    };
    // `OnClick` is const, so its pointer type does not fit the parameter of `on`.
    const auto click = AdCallBack::Handler([request](const std::string&) { request->OnClick(); });
    // The handlers are matched by position, so their order must follow the members of
    // `AdCallBack`.
    return {click,
            on(&AdRequest::OnShow),
            on(&AdRequest::OnDismiss),
            on(&AdRequest::OnFail),
            on(&AdRequest::OnFail),
            on(&AdRequest::OnLoadSuccess),
            on(&AdRequest::OnRewardVerify),
            on(&AdRequest::OnFail),
            nullptr};
}

void AdRequest::Show() {
    AdManagerNative& native = AdManagerNative::Instance();
    bool isShowing = true;
    if (type == "0") {
        isShowing = native.SplashAdShow(placementId);
    } else if (type == "1") {
        isShowing = native.RewardAdShow(placementId);
    } else if (type == "2") {
        const int width = Display::Get().Width(), height = Display::Get().Height();
        // The integer division comes first: a height of 1922 gives y = 1440 and a height of 480.
        isShowing = native.FeedAdShow(placementId, 0, height / 4 * 3, width, height / 4);
    } else if (type == "3") {
        isShowing = native.InterstitialAdShow(placementId);
    }
    if (!isShowing)
        OnFail();
}

void AdRequest::OnLoadSuccess() {
    if (isLoaded || isEnded)
        return;
    // Set before `Loaded`, since `ShowAd` refuses a request that is not marked as loaded.
    isLoaded = true;
    Loaded();
    if (isAutoShow)
        Show();
}

void AdRequest::OnShow() {
    if (isShown || isEnded)
        return;
    isShown = true;
    AdShow();
}

void AdRequest::OnClick() const {
    if (!isEnded)
        AdClick();
}

void AdRequest::OnRewardVerify() {
    // A reward counts once, and only for an ad that the player has seen; it may come just after the close.
    if (!isShown || isPaid) {
        Log::Warning("The ad service verified a reward of ad {0} that was not shown or was paid already; ignored",
                     placementId);
        return;
    }
    isPaid = true;
    Success();
}

void AdRequest::OnDismiss() {
    if (isEnded)
        return;
    isEnded = true;
    AdClose();
}

// Shares `isEnded` with `OnDismiss`, so a request reports either a close or a failure, not both.
void AdRequest::OnFail() {
    if (isEnded)
        return;
    isEnded = true;
    AdFail();
}
