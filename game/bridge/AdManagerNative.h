#pragma once

#include "engine/java/JavaInterop.h"
#include "game/bridge/AdCallBack.h"
#include "game/bridge/SdkSingletonTemplate.h"

#include <string>

/// The ad service as the game sees it, reached through the Java interop (its classes are listed in the
/// integration notes). Every id is a placement id. Each load gets a listener of its own, so the events of two
/// ads in flight never cross: they reach that load's holder on the main thread, through `OrvaneMainThreadTask`.
/// Without the service's class, loads and shows do nothing; with the built-in switch `SdkConfig.AdEnable` off,
/// every load fails at once. A refused load reports `onAdLoadFail` to its own holder; a refused show is told to
/// the asker, who knows which load it belongs to. A show of a rewarded ad arms the clock `advise`. Main thread
/// only.
class AdManagerNative final : public SdkSingletonTemplate<AdManagerNative> {
public:
    static constexpr std::string_view serviceClass = "com.sdk.tavrel.AdService";
    static constexpr std::string_view listenerInterface = "com.sdk.tavrel.AdListener";

    /// Seconds for which a rewarded ad that has just played keeps the return to the app from showing a splash.
    static constexpr float adviseSeconds = 0.5f;

    /// The service's entry object; empty while there is none.
    JavaObject AdManager;

    /// The holder of the latest load.
    AdCallBack adCallBack;

    void Init() override;

    void SplashAdLoad(const std::string& adId, const std::string& adCodeId, const std::string& json,
                      const AdCallBack& callBack);
    void RewardAdLoad(const std::string& adId, const std::string& json, const AdCallBack& callBack);
    void InterstitialAdLoad(const std::string& adId, const std::string& json, const AdCallBack& callBack);
    /// `w` and `h` are the view's size in screen pixels.
    void FeedAdLoad(const std::string& adId, const std::string& json, int w, int h, const AdCallBack& callBack);

    /// Each show gives false when the service refused it, so that the asker can report the failure to its own
    /// load; true also without a service.
    bool SplashAdShow(const std::string& adId);
    bool RewardAdShow(const std::string& adId);
    bool InterstitialAdShow(const std::string& adId);
    /// Places the view at `x`, `y` (screen pixels from the top left) with the size `w` by `h`.
    bool FeedAdShow(const std::string& adId, int x, int y, int w, int h);

    void RemveFeedView(const std::string& adId);

private:
    friend SdkPlainSingleton<AdManagerNative, SdkSingletonTemplate<AdManagerNative>>;
    AdManagerNative() = default;

    /// Keeps the holder and starts the load; a load that cannot start reports `onAdLoadFail`.
    void Load(std::string_view method, JavaArguments arguments, const std::string& adId, const AdCallBack& callBack);

    bool Show(std::string_view method, const JavaArguments& arguments, const std::string& adId);

    /// False, with an error line, when the service refuses or is not there.
    bool Call(std::string_view method, const JavaArguments& arguments, const std::string& adId);
    JavaObject Service();
    JavaObject Listener(const std::string& adId, const AdCallBack& callBack) const;

    bool isAdEnabled = true;
    bool isRefused = false;
};
