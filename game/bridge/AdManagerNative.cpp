/*
 * Forwards ad loads and shows to a Java object by method name and turns its answers into
 * AdCallBack events. The load methods pack their arguments for Load, which appends a listener; the
 * show methods go through Show and Call. Each path gets the object from Service, which looks it up
 * on first need and keeps it. Init must have run before the first load, because it creates the
 * queue and reads the switch. Java errors are caught here, so callers see `onAdLoadFail` or false.
 */
#include "game/bridge/AdManagerNative.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/bridge/OrvaneMainThreadTask.h"
#include "game/bridge/SdkAnswerDecoder.h"
#include "game/bridge/SdkAnswerProxy.h"
#include "game/bridge/SdkConfig.h"
#include "game/core/ClockTool.h"

namespace {

using Event = void (AdCallBack::*)(const std::string&) const;

// The names are the Java listener's method names and must match them exactly, as the proxy's
// handlers are keyed by them.
constexpr std::pair<std::string_view, Event> events[] = {
    {"onAdClicked", &AdCallBack::onAdClicked},       {"onAdShow", &AdCallBack::onAdShow},
    {"onAdDismiss", &AdCallBack::onAdDismiss},       {"onAdLoadTimeout", &AdCallBack::onAdLoadTimeout},
    {"onAdLoadFail", &AdCallBack::onAdLoadFail},     {"onAdLoadSuccess", &AdCallBack::onAdLoadSuccess},
    {"onRewardVerify", &AdCallBack::onRewardVerify}, {"onAdShowFail", &AdCallBack::onAdShowFail},
    {"onAdLoading", &AdCallBack::onAdLoading},
};

} // namespace

void AdManagerNative::Init() {
    // The listeners post to the queue from Java's threads, so it must exist first.
    OrvaneMainThreadTask::CreateInstance();
    // Without the configuration asset the switch keeps its default, and ads stay enabled.
    if (const auto config = Assets::Get().LoadBuiltIn<SdkConfig>("SdkConfig"))
        isAdEnabled = config->AdEnable;
}

// Gives the kept object, or looks it up. An absent class and a failing `getInstance` are treated
// differently: the first is tried again at the next call, the second is not.
JavaObject AdManagerNative::Service() {
    if (AdManager || isRefused || !JavaInterop::IsRunning())
        return AdManager;
    JavaInterop& java = JavaInterop::Get();
    JavaClass type;
    try {
        type = java.FindClass(serviceClass);
    } catch (const JavaError&) {
        return {};
    }
    try {
        AdManager = java.CallStatic(type, "getInstance", JavaType::Object).AsObject();
    } catch (const JavaError& error) {
        // Stops further attempts, so the error is logged once and later calls get the empty
        // object.
        isRefused = true;
        Log::Error("The ad service's entry object cannot be had: {0}", error.what());
    }
    return AdManager;
}

JavaObject AdManagerNative::Listener(const std::string& adId, const AdCallBack& callBack) const {
    SdkAnswerProxy::Handlers handlers;
    // Each handler holds its own copies of the id, the callbacks and the method name, since the
    // answer may come long after this call returned.
    for (const auto& [method, event] : events)
        handlers.emplace(method, [adId, callBack, event, name = std::string(method)](const JavaArguments& a) {
            const std::string id = TextAt(a, 0);
            // If a listener made for ad "A" is told of ad "B", the event is dropped with a warning
            // and does not reach the holder of "A".
            if (id != adId) {
                Log::Warning("The ad service reported {0} of ad {1} to the listener of ad {2}; ignored", name, id,
                             adId);
                return;
            }
            (callBack.*event)(id);
        });
    return JavaInterop::Get().Proxy(listenerInterface, std::make_shared<SdkAnswerProxy>(std::move(handlers)));
}

// The arguments come by value because the listener is added at their end: `loadFeedAd` receives
// the id, the JSON, the width, the height and then the listener.
void AdManagerNative::Load(std::string_view method, JavaArguments arguments, const std::string& adId,
                           const AdCallBack& callBack) {
    adCallBack = callBack;
    // The failure is reported before Load returns, so the caller's state must be ready for the
    // event when it asks.
    if (!isAdEnabled) {
        callBack.onAdLoadFail(adId);
        return;
    }
    const JavaObject service = Service();
    if (!service)
        return;
    try {
        // Inside the try block, so that an error while making the proxy is also reported as a
        // failed load.
        arguments.emplace_back(Listener(adId, callBack));
        JavaInterop::Get().Call(service, method, JavaType::Void, arguments);
    } catch (const JavaError& error) {
        // A load that the service refuses never answers: report it, so that the flow that waits goes on.
        Log::Error("The ad service's {0} of ad {1} failed: {2}", method, adId, error.what());
        callBack.onAdLoadFail(adId);
    }
}

// False has two causes: no service, which is silent, or a Java error, which is logged. Show
// separates them by testing for the service first.
bool AdManagerNative::Call(std::string_view method, const JavaArguments& arguments, const std::string& adId) {
    const JavaObject service = Service();
    if (!service)
        return false;
    try {
        JavaInterop::Get().Call(service, method, JavaType::Void, arguments);
        return true;
    } catch (const JavaError& error) {
        Log::Error("The ad service's {0} of ad {1} failed: {2}", method, adId, error.what());
        return false;
    }
}

bool AdManagerNative::Show(std::string_view method, const JavaArguments& arguments, const std::string& adId) {
    // With no service the result is true, so true does not prove that an ad is on screen; false
    // means that the Java call failed.
    return !Service() || Call(method, arguments, adId);
}

void AdManagerNative::SplashAdLoad(const std::string& adId, const std::string& adCodeId, const std::string& json,
                                   const AdCallBack& callBack) {
    Load("loadSplashAd", {adId, adCodeId, json}, adId, callBack);
}

void AdManagerNative::RewardAdLoad(const std::string& adId, const std::string& json, const AdCallBack& callBack) {
    Load("loadRewardAd", {adId, json}, adId, callBack);
}

void AdManagerNative::InterstitialAdLoad(const std::string& adId, const std::string& json, const AdCallBack& callBack) {
    Load("loadInterstitialAd", {adId, json}, adId, callBack);
}

void AdManagerNative::FeedAdLoad(const std::string& adId, const std::string& json, int w, int h,
                                 const AdCallBack& callBack) {
    Load("loadFeedAd", {adId, json, w, h}, adId, callBack);
}

bool AdManagerNative::SplashAdShow(const std::string& adId) {
    return Show("showSplashAd", {adId}, adId);
}

// The clock is armed before the call and stays armed if the show is then refused; without a
// service it is left alone.
bool AdManagerNative::RewardAdShow(const std::string& adId) {
    // The service's view may send the app to the background; coming back then must not show a splash ad.
    if (Service())
        ClockTool::ClockTime(ClockType::advise, adviseSeconds);
    return Show("showRewardAd", {adId}, adId);
}

bool AdManagerNative::InterstitialAdShow(const std::string& adId) {
    return Show("showInterstitialAd", {adId}, adId);
}

bool AdManagerNative::FeedAdShow(const std::string& adId, int x, int y, int w, int h) {
    return Show("showFeedAd", {adId, x, y, w, h}, adId);
}

// The result is dropped: a failed removal leaves a log line and no event.
void AdManagerNative::RemveFeedView(const std::string& adId) {
    Call("removeFeedAd", {adId}, adId);
}
