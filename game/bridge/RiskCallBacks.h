#pragma once

#include "engine/base/Action.h"
#include "engine/java/JavaInterop.h"

// The game's side of the risk-control SDK's four callback interfaces. Java calls them on its own threads: each
// method logs its line there and runs its field when set. The fields are set before the proxy is handed to Java
// and never changed afterwards; they only post to the main thread.

namespace RiskControllerSdk {

class InitCallBack final : public JavaProxyHandler {
public:
    ~InitCallBack() override;
    static constexpr std::string_view interfaceName = "com.sdk.tavrel.callback.InitCallBack";

    void onInitSuccess(const std::string& text);
    void onInitFail(int code);
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

    Action<std::string> ZephRiskControlSystemSuccessCallBack;
    Action<int> ZephRiskControlSystemFailCallBack;
};

class WXCallBack final : public JavaProxyHandler {
public:
    ~WXCallBack() override;
    static constexpr std::string_view interfaceName = "com.sdk.tavrel.payment.wx.callback.WXCallBack";

    void onSuccess();
    void onFail(int code);
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

    Action<int> WXFail;
    Action<> WXSuc;
};

class AuthenticationCompleteCallBack final : public JavaProxyHandler {
public:
    ~AuthenticationCompleteCallBack() override;
    static constexpr std::string_view interfaceName =
        "com.sdk.tavrel.realnameauthentication.callback.AuthenticationCompleteCallBack";

    void AuthenticationSuccess(int code);
    void AuthenticationFail();
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

    Action<int> ZephRiskControlSystemSuccessCallBack;
    Action<> ZephRiskControlSystemFailCallBack;
};

class CancelAccountCompleteCallBack final : public JavaProxyHandler {
public:
    ~CancelAccountCompleteCallBack() override;
    static constexpr std::string_view interfaceName =
        "com.sdk.tavrel.cancelaccount.callback.CancelAccountCompleteCallBack";

    void CancelAccountSuccess();
    void CancelAccountFail();
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

    Action<> cancelAccountSuccess;
    Action<> cancelAccountFail;
};

} // namespace RiskControllerSdk
