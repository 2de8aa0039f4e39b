/*
 * Loads an ad through `AdManagerNative` and ties the service's answers to the caller's actions and
 * to the analytics. A load packs its scene, placement and type into one shared context, builds the
 * handlers around it, tracks the trigger and then picks the native call by type. Later answers
 * arrive through those handlers, which set `bIsShow` and report events. A successful load either
 * goes straight on to `ShowGromoreAd` or leaves that call to the caller. `bIsShow` is one flag for
 * the whole class, so overlapping loads write to the same value.
 */
#include "game/bridge/LoadAD.h"

#include "engine/base/Log.h"
#include "engine/scene/Display.h"
#include "game/bridge/AdManagerNative.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"

namespace {

/// What every event of one load carries.
struct LoadContext {
    std::string Reason, ADid, nType;

    // The label brings its own colon and the fields follow one another without spaces: "ShowAd:"
    // for placement "77", type "1" and scene "shop" gives "ShowAd:+ Adid:77nType:1Reason:shop".
    void Write(std::string_view label) const {
        Log::Info("{0}+ Adid:{1}nType:{2}Reason:{3}", label, ADid, nType, Reason);
    }

    // Shared by the trigger, click, close and reward events. The placement id is sent here, while
    // the show event goes without it.
    SdkProperties Properties() const {
        return {{SdkUserConst::AD_SCENE, Reason},
                {SdkUserConst::AD_TYPE, nType},
                {SdkUserConst::AD_SOURCE, "topon"},
                {SdkUserConst::MAJOR_PLACEMENT_ID, ADid}};
    }

    // One event stands for both outcomes: an ad that came up gives `IS_READY` true, a load that
    // timed out or failed gives false. A count of `AD_SHOW` alone can therefore exceed the number
    // of ads shown.
    void TrackShow(bool isReady) const {
        TaAPIHelper::Track(SdkEventConst::AD_SHOW, {{SdkUserConst::AD_SCENE, Reason},
                                                    {SdkUserConst::AD_TYPE, nType},
                                                    {SdkUserConst::AD_SOURCE, "topon"},
                                                    {SdkUserConst::IS_READY, isReady},
                                                    {SdkUserConst::IS_EFFECTIVE, true}});
    }
};

using Handler = AdCallBack::Handler;

} // namespace

void LoadAD::LoadGromoreAd(std::string Reason, std::string ADid, std::string nType, Action<> onAdClickedCallback,
                           Action<> onAdShowCallback, Action<> onAdDismissCallback, Action<> onAdLoadTimeoutCallback,
                           Action<> onAdLoadFailCallback, Action<> onAdLoadSuccessCallback,
                           Action<> onRewardVerifyCallback, Action<> OnShowFailCallback, Action<> OnLoadingCallback,
                           bool bIsAutoShow) {
    // The answers can come after this call has returned and its parameters have ended, so the
    // handlers share ownership of one constant copy.
    const auto context = std::make_shared<const LoadContext>(LoadContext{Reason, ADid, nType});
    context->Write("LoadAd:");
    // The handlers go by position and all have the same type, so two in the wrong order would
    // still compile: click, show, dismiss, load timeout, load failure, load success, reward, show
    // failure, loading.
    const AdCallBack callBack(Handler([context, onAdClickedCallback](const std::string&) {
                                  onAdClickedCallback();
                                  TaAPIHelper::Track(SdkEventConst::AD_CLICK, context->Properties());
                              }),
                              Handler([context, onAdShowCallback](const std::string&) {
                                  onAdShowCallback();
                                  context->Write("ShowAd:");
                                  context->TrackShow(true);
                              }),
                              Handler([context, onAdDismissCallback](const std::string&) {
                                  // Cleared before the caller's action runs, so an action that
                                  // reads the flag or starts the next load already finds this ad
                                  // closed.
                                  bIsShow = false;
                                  onAdDismissCallback();
                                  TaAPIHelper::Track(SdkEventConst::AD_CLOSE, context->Properties());
                              }),
                              Handler([context, onAdLoadTimeoutCallback](const std::string&) {
                                  context->Write("LoadTimeout:");
                                  bIsShow = false;
                                  context->TrackShow(false);
                                  onAdLoadTimeoutCallback();
                              }),
                              Handler([context, onAdLoadFailCallback](const std::string&) {
                                  context->Write("LoadFail:");
                                  bIsShow = false;
                                  context->TrackShow(false);
                                  onAdLoadFailCallback();
                              }),
                              Handler([context, onAdLoadSuccessCallback, bIsAutoShow](const std::string&) {
                                  // Set before the success action and before an automatic show, so
                                  // both run with the flag already true.
                                  bIsShow = true;
                                  onAdLoadSuccessCallback();
                                  context->Write("LoadSuccessAd:");
                                  // Comes after the success action, so whatever that action
                                  // prepares is in place before the ad is shown.
                                  if (bIsAutoShow)
                                      ShowGromoreAd(context->ADid, context->nType);
                              }),
                              Handler([context, onRewardVerifyCallback](const std::string&) {
                                  onRewardVerifyCallback();
                                  TaAPIHelper::Track(SdkEventConst::AD_VIDEO_COMPLETE, context->Properties());
                              }),
                              Handler([context, OnShowFailCallback](const std::string&) {
                                  context->Write("ShowFailAd:");
                                  OnShowFailCallback();
                              }),
                              Handler([OnLoadingCallback](const std::string&) { OnLoadingCallback(); }));
    // Tracked before the type is looked at: a type outside "0" to "3" still leaves a trigger
    // event, though no native load follows.
    TaAPIHelper::Track(SdkEventConst::AD_TRIGGER, context->Properties());

    AdManagerNative& native = AdManagerNative::Instance();
    if (nType == "0")
        native.SplashAdLoad(ADid, ADid, "{}", callBack);
    else if (nType == "1")
        native.RewardAdLoad(ADid, "{}", callBack);
    else if (nType == "2")
        native.FeedAdLoad(ADid, "{}", Display::Get().Width(), Display::Get().Height() / 4, callBack);
    else if (nType == "3")
        native.InterstitialAdLoad(ADid, "{}", callBack);
}

// Nothing here remembers how a placement was loaded. The type passed in alone picks the native
// call, so it has to match the one given to the load.
bool LoadAD::ShowGromoreAd(const std::string& ADid, const std::string& nType) {
    AdManagerNative& native = AdManagerNative::Instance();
    if (nType == "0")
        return native.SplashAdShow(ADid);
    if (nType == "1")
        return native.RewardAdShow(ADid);
    if (nType == "2") {
        // Dividing before multiplying keeps the top edge at exactly three times the height that
        // the load asked for. A screen of 1080 by 1920 gives top 1440 and height 480; a height of
        // 1922 gives the same two numbers and leaves 2 pixels below the ad.
        const int width = Display::Get().Width(), height = Display::Get().Height();
        return native.FeedAdShow(ADid, 0, height / 4 * 3, width, height / 4);
    }
    if (nType == "3")
        return native.InterstitialAdShow(ADid);
    // Reached for a type without a native call, so true does not prove that an ad came up.
    return true;
}
