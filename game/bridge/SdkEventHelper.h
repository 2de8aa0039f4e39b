#pragma once

#include "engine/base/Action.h"
#include "framework/core/SingletonTemplate.h"

/// What the screens and the launcher ask of the risk-control SDK; each forwards to the bridge's singleton.
class SdkEventHelper final : public SingletonTemplate<SdkEventHelper> {
public:
    void Init(Action<bool> loginRes);
    void AuthenticationIdentification(Action<bool, int> wxCB);
    void WChatLogin(Action<bool> loginRes);

    /// The answer is not needed: the screen goes on without it.
    void CancelAccountShow();
    void OpenUserProtocol();
    void OpenPrivacyProtocol();
    void AboutUsViewShow();
    void FeedbackViewShow();

    /// Starts the risk control.
    void InitSdk();
    void TrackSS(const std::string& key, const std::string& json);
    void TrackSS();

    using SingletonTemplate::Init;
};
