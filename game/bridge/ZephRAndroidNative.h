#pragma once

#include "game/bridge/SdkSingleton.h"
#include "game/bridge/SdkUserData.h"
#include "game/bridge/ZephRAndroid.h"

#include <optional>

namespace RiskControllerSdk {

/// Builds the risk-control bridge once, wraps the game's continuations into answer objects and delivers each
/// answer on the main thread through `OrvaneMainThreadTask`, one per frame, in the order of arrival. Main
/// thread only. Every operation but `InitEnvirment` needs the bridge; before it exists they log a warning and
/// do nothing.
class ZephRAndroidNative final : public SdkSingleton<ZephRAndroidNative> {
public:
    /// Makes the main-thread queue, so that it exists before Java answers.
    void Init() override;

    /// Builds the bridge and starts the SDK; `wxCB` hears whether that worked. Only the first call does
    /// anything: later ones never answer.
    void InitEnvirment(Action<bool> wxCB);

    void WChatLogin(Action<bool> wxCB);

    /// Opens the real-name view from the main thread in a later frame; `wxCB` hears (true, code) or (false, -1).
    void AuthenticationIdentification(Action<bool, int> wxCB);

    void CancelAccountShow(Action<bool> res);
    void OpenUserProtocol();
    void OpenPrivacyProtocol();

    /// 1 the privacy policy, 2 the user agreement.
    void GetAgreement(int type);
    void AboutUsViewShow();
    void FeedbackViewShow();
    void SetAntiAddictionView();
    void initRisk();
    void TrackSS(const std::string& key, const std::string& json);
    void TrackSS();

    /// The SDK's user; none, with a warning, when its answer is not a user record.
    std::optional<SdkUserData> GetUser();

    bool openSdkCbEventResult = true;

    /// Made by the first `InitEnvirment` and kept for the process.
    std::unique_ptr<ZephRAndroid> zephrAndroid;

private:
    /// The bridge; null, with a warning naming the operation, before `InitEnvirment`.
    ZephRAndroid* Bridge(std::string_view operation);
};

} // namespace RiskControllerSdk
