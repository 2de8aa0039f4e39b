#pragma once

#include "engine/base/Action.h"
#include "engine/java/InProcessObject.h"
#include "sandbox/sdk/SandboxAnalytics.h"

#include <memory>
#include <mutex>
#include <optional>

class SandboxBackend;

/// What the settings choose for the account SDK's answers.
struct SandboxSdkOutcomes {
    /// "ok", "net_error", "forbidden", "device_forbidden", "too_young" or "init_fail".
    std::string login = "ok";
    /// "ok" or "fail".
    std::string wechat = "ok";
    /// The eCPM that the SDK knows once the player has logged in.
    double ecpm = 30;
};

/// The account and risk-control SDK of the sandbox, as the in-process Java entry object "com.sdk.tavrel.VqdApi":
/// visitor and WeChat login, real-name and age checks, its simulated views, eCPM, event tracking to
/// `analytics.jsonl` and WeChat withdrawals settled by the backend. It answers on the Java thread. The account
/// (its user id and whether it has passed the real-name check and bound WeChat) is kept in `account.json` of
/// the data folder. Nothing asks for or keeps a real name or identity number.
class SandboxAccountSdk final : public InProcessObject, public std::enable_shared_from_this<SandboxAccountSdk> {
public:
    static constexpr std::string_view entryClass = "com.sdk.tavrel.VqdApi";

    /// The backend must outlive the SDK's answers: call `Detach` before stopping it.
    SandboxAccountSdk(SandboxBackend& backend, std::string dataFolder, SandboxSdkOutcomes outcomes);

    /// Registers the entry class and the engine's player class with the running in-process Java, replacing
    /// any earlier ones. The SDK lives as long as the returned handle.
    static std::shared_ptr<SandboxAccountSdk> Register(SandboxBackend& backend, const std::string& dataFolder,
                                                       SandboxSdkOutcomes outcomes);

    /// Lets go of the backend: withdrawals are refused from now on.
    void Detach();

    struct Account {
        int64_t uid = 1000001;
        bool authenticated = false;
        bool wechatBound = false;
    };

    Account CurrentAccount() const;

private:
    /// One outcome of a view: the change it makes to the account and the answer method it calls, with its
    /// arguments.
    struct ViewOutcome {
        std::function<void(SandboxAccountSdk& sdk)> change;
        std::string method;
        JavaArguments arguments;
    };

    void DefineRiskControl();
    void DefineFacade();
    void DefineViews();

    /// A method that shows the view's card; its buttons make their outcome's change and answer the object at
    /// `answerAt` of the arguments, when there is one.
    void DefineView(std::string name, std::string address, std::optional<size_t> answerAt, ViewOutcome confirmed,
                    ViewOutcome closed);
    Action<> Reply(const JavaObject& answer, const ViewOutcome& outcome);

    /// Runs the answer on the Java thread, while this SDK still exists.
    void Answer(std::function<void(SandboxAccountSdk& sdk)> answer);

    void Save(const Account& changed);
    JavaObject LoginRecord() const;
    JavaValue Withdraw(const JavaValue& request, const JavaObject& answer);
    void Settle(const std::string& request, const JavaObject& answer);

    /// A withdrawal's answer: the success payload, or a failure's code and message.
    struct Settlement {
        std::string code, message;
        JavaObject info;
    };
    Settlement SettleFor(int64_t uid, int64_t withdrawId, const std::string& type);

    const std::string dataFolder;
    const SandboxSdkOutcomes outcomes;
    SandboxAnalytics analytics;

    mutable std::mutex mutex;
    SandboxBackend* backend;
    Account account;
    std::string productId;
    bool isLoggedIn = false;
};
