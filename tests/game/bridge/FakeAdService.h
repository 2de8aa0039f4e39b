#pragma once

#include "engine/java/InProcessJava.h"

#include <mutex>

/// An ad service registered with the in-process Java. It keeps each load's listener, answers a load with
/// `onAdLoadSuccess` (or `onAdLoadFail` when told to) and a show with `onAdShow`, on the Java thread; the test
/// sends the rest.
class FakeAdService final : public InProcessObject {
public:
    struct Load {
        std::string method, adId;
        JavaObject listener;
    };

    FakeAdService() : InProcessObject("com.sdk.tavrel.AdService") {
        for (const char* method : {"loadRewardAd", "loadInterstitialAd", "loadSplashAd", "loadFeedAd"})
            Define(method, [this, method](const JavaArguments& a) { return Loaded(method, a); });
        for (const char* method : {"showRewardAd", "showInterstitialAd", "showSplashAd", "showFeedAd"})
            Define(method, [this, method](const JavaArguments& a) {
                Record(method, a.at(0).AsString());
                if (isRefusingShows)
                    throw JavaThrowable("java.lang.IllegalStateException", "the ad cannot be shown now");
                SendTo(a.at(0).AsString(), "onAdShow");
                return JavaValue();
            });
        Define("removeFeedAd", [this](const JavaArguments& a) {
            Record("removeFeedAd", a.at(0).AsString());
            return JavaValue();
        });
    }

    static std::shared_ptr<FakeAdService> Attach() {
        auto service = std::make_shared<FakeAdService>();
        InProcessJava::Get().Register(
            {.name = "com.sdk.tavrel.AdService",
             .statics = {{"getInstance", [service](const JavaArguments&) { return JavaValue(JavaObject(service)); }}}});
        return service;
    }

    /// Calls the event on the listener of the load at `index`, with `adId` (by default that load's).
    void Send(size_t index, const std::string& event, std::string adId = {}) {
        const Load load = Loads().at(index);
        if (adId.empty())
            adId = load.adId;
        InProcessJava::Get().RunOnJavaThread(
            [load, event, adId] { JavaInterop::Get().Call(load.listener, event, JavaType::Void, {adId}); });
    }

    /// Tells the listener of the latest load that its rewarded ad was watched to the end.
    void VerifyLastReward() { Send(Loads().size() - 1, "onRewardVerify"); }

    std::vector<Load> Loads() const {
        const std::lock_guard lock(mutex);
        return loads;
    }

    /// The calls so far, as "method adId".
    std::vector<std::string> Calls() const {
        const std::lock_guard lock(mutex);
        return calls;
    }

    bool isNoFill = false;
    bool isRefusingShows = false;

private:
    JavaValue Loaded(const std::string& method, const JavaArguments& a) {
        {
            const std::lock_guard lock(mutex);
            loads.push_back({method, a.at(0).AsString(), a.back().AsObject()});
        }
        Record(method, a.at(0).AsString());
        Send(Loads().size() - 1, isNoFill ? "onAdLoadFail" : "onAdLoadSuccess");
        return {};
    }

    /// Answers the latest load of the ad.
    void SendTo(const std::string& adId, const std::string& event) {
        const std::vector<Load> all = Loads();
        for (size_t index = all.size(); index-- > 0;)
            if (all[index].adId == adId)
                return Send(index, event);
    }

    void Record(const std::string& method, const std::string& adId) {
        const std::lock_guard lock(mutex);
        calls.push_back(method + " " + adId);
    }

    mutable std::mutex mutex;
    std::vector<Load> loads;
    std::vector<std::string> calls;
};
