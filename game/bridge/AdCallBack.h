/*
 * Carries the handlers of one ad load as a plain value that can be copied into a listener. Each
 * handler is wrapped in a const method of one common signature, which lets AdManagerNative pick
 * the event through a table of member pointers.
 */
#pragma once

#include "engine/base/Action.h"

#include <string>

/// The nine events of one ad from the ad service, each with the ad's placement id. An empty action ignores its
/// event.
class AdCallBack {
public:
    using Handler = Action<const std::string&>;

    AdCallBack() = default;
    // All nine parameters have the same type, so the compiler accepts two swapped handlers; the
    // order here is the only guide.
    AdCallBack(Handler AdClicked, Handler AdShow, Handler AdDismiss, Handler AdLoadTimeout, Handler AdLoadFail,
               Handler AdLoadSuccess, Handler RewardVerify, Handler AdShowFail, Handler AdLoading)
        : AdClicked(std::move(AdClicked)), AdShow(std::move(AdShow)), AdDismiss(std::move(AdDismiss)),
          AdLoadTimeout(std::move(AdLoadTimeout)), AdLoadFail(std::move(AdLoadFail)),
          AdLoadSuccess(std::move(AdLoadSuccess)), RewardVerify(std::move(RewardVerify)),
          AdShowFail(std::move(AdShowFail)), AdLoading(std::move(AdLoading)) {}

    // These methods must keep one signature, or their addresses no longer fit the event table.
    void onAdClicked(const std::string& adId) const { AdClicked(adId); }
    void onAdShow(const std::string& adId) const { AdShow(adId); }
    void onAdDismiss(const std::string& adId) const { AdDismiss(adId); }
    void onAdLoadTimeout(const std::string& adId) const { AdLoadTimeout(adId); }
    void onAdLoadFail(const std::string& adId) const { AdLoadFail(adId); }
    void onAdLoadSuccess(const std::string& adId) const { AdLoadSuccess(adId); }
    void onRewardVerify(const std::string& adId) const { RewardVerify(adId); }
    void onAdShowFail(const std::string& adId) const { AdShowFail(adId); }
    void onAdLoading(const std::string& adId) const { AdLoading(adId); }

    // Members are initialised in this order, which matches the constructor's list.
    Handler AdClicked, AdShow, AdDismiss, AdLoadTimeout, AdLoadFail, AdLoadSuccess, RewardVerify, AdShowFail, AdLoading;
};
