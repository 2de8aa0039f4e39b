#pragma once

#include "game/bridge/RiskCallBacks.h"

#include <memory>

namespace RiskControllerSdk {

/// The risk-control SDK's entry object, one method per Java method. Every call is guarded: a Java failure is
/// logged as an error and goes no further. Main thread only.
class ZephRAndroid {
public:
    static constexpr std::string_view entryClass = "com.sdk.tavrel.VqdApi";

    /// The engine's Java player class, whose static field "currentActivity" is the activity.
    static constexpr std::string_view playerClass = "org.lumbri.engine.GamePlayer";

    /// What a failed `getUser` answers.
    static constexpr std::string_view noUserText = "未获取安卓数据";

    /// Finds the entry class and its entry object.
    void Init();

    /// Takes the activity, then starts the SDK; when that fails, tells the answer `onInitFail(0)` at once.
    void initSdk(const std::shared_ptr<InitCallBack>& callBack);
    void initRisk();
    void feedbackViewShow();
    void aboutUsViewShow();
    void setAuthenticationView(const std::shared_ptr<AuthenticationCompleteCallBack>& callBack);
    void setAntiAddictionView();
    void setTrackSS(const std::string& key, const std::string& json);
    void setTrackZT();
    void setWxLogin(const std::shared_ptr<WXCallBack>& callBack);
    void cancelAccountShow(const std::shared_ptr<CancelAccountCompleteCallBack>& callBack);

    /// The SDK's user as JSON text {useDays, userId, token}; `noUserText` when the call fails.
    std::string getUser();

    /// Opens an agreement page: 1 the privacy policy, 2 the user agreement.
    void getAgreement(int type);

    JavaClass ZephRisk;
    JavaObject ZephRiskInstance;

    /// The activity; empty until `initSdk` has taken it.
    JavaObject context;

private:
    /// Runs the call; logs "<failure> :" and the message when it throws. True when it went through.
    template <class Body>
    bool Guard(std::string_view failure, Body&& body);

    void CallEntry(std::string_view method, const JavaArguments& arguments = {});
};

} // namespace RiskControllerSdk
