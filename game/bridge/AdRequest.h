#pragma once

#include "engine/base/Action.h"
#include "game/bridge/AdCallBack.h"

#include <memory>
#include <string>

/// One request for an ad and what its service has told so far, so that no callback runs twice and `Success`
/// runs only for a verified reward of an ad that was shown. Main thread only.
struct AdRequest {
    std::string placementId;
    /// The row's `ad_type`.
    std::string type;
    /// Shows the ad as soon as it has loaded.
    bool isAutoShow = true;

    Action<> Loaded, Success, AdFail, AdClick, AdClose, AdShow;

    bool isLoaded = false, isShown = false, isPaid = false, isEnded = false;

    /// The service's events for this request; they hold it.
    static AdCallBack Events(const std::shared_ptr<AdRequest>& request);

    /// Shows the loaded ad by its type; a show that the service refuses fails the request.
    void Show();

private:
    void OnLoadSuccess();
    void OnShow();
    void OnClick() const;
    void OnRewardVerify();
    void OnDismiss();
    void OnFail();
};
