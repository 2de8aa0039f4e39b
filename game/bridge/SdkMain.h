#pragma once

#include "engine/base/Action.h"
#include "game/bridge/AppInfoConfig.h"
#include "game/bridge/ELoginFailStatus.h"
#include "game/bridge/ELoginStage.h"
#include "game/bridge/ESdkLoginCode.h"
#include "game/bridge/SdkConfig.h"
#include "game/bridge/SdkSingletonMono.h"
#include "game/bridge/TouristLoginJsonData.h"

/// The SDK's start-up object: the configuration assets, the application version, the login chain that turns the
/// SDK's answers into one `ESdkLoginCode`, status queries from the SDK cache, and the eCPM monitor. Main thread
/// only; the SDK's answers arrive here through the main-thread queue.
class SdkMain final : public SdkSingletonMono<SdkMain> {
public:
    SdkConfig sdkConfig;
    AppInfoConfig appInfoConfig;
    std::string queryID;
    /// The SDK's channel; nothing sets it, so requests fall back to the configured one.
    std::string chanel;
    bool isLandscape = false;
    bool isDebug = false;
    bool isInitOk = false;
    /// The running application version.
    std::string version;
    Action<ESdkLoginCode> loginResult;
    Action<> ecpmAction;
    ELoginStage stage = ELoginStage::Init3rdSdk;

    /// Loads "SdkConfig" and "AppInfoConfig" from the built-in assets and keeps the application version.
    void Init() override;

    /// Logs the settings, the ad network's key hidden.
    void AppInfoLog() const;

    void InitSdk(const Action<bool>& callback);

    /// Runs the login chain; `result` hears exactly one code, unless the player refuses the login.
    void ZephRLogin(Action<ESdkLoginCode> result);

    int IsLogin() const;
    bool IsAuthenticated() const;
    bool IsWhetherAsult() const;
    bool IsWxLogined() const;
    bool IsVersionEquals() const;

    /// Hands over the player's eCPM: the cached one at once, else the SDK's first known value, polled every five
    /// seconds. The continuation of the first waiting call is the one kept.
    void EcpmMonitor(Action<double> onComplate);

    /// The reason that an SDK error code stands for.
    static ELoginFailStatus analysisErroCode(const std::string& code);

    // The chain's answers, in the order they come.
    void OnInit3rdSdk(bool isOk);
    void OnTouristLogin(const TouristLoginJsonData& data);
    void OnTouristLoginFail(ELoginFailStatus status);
    void OnInitSdk(bool isOk);
    /// The device check let the login through.
    void OnLoginAllowed();
    /// The device check refused the login.
    void OnLoginRefused();
    void OnAuthentication(bool isOk, int result);

private:
    void Report(ESdkLoginCode code);
    void StartTouristLogin();
    void StartAntiAddiction();
    void PollEcpm(const Action<double>& onComplate);
};
