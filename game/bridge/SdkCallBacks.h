/*
 * Carries the outcomes of SDK requests back to the code that asked. The caller builds a holder
 * from its delegates, and the facade reports through it once the SDK has answered. There are two
 * ways to deliver: in some holders the outcome methods run the delegates, in others they are empty
 * and the public delegate fields have to be called directly. Check which kind a holder is before
 * calling it, because an empty method loses the answer without a sign.
 */
#pragma once

#include "engine/base/Action.h"
#include "engine/java/JavaValue.h"
#include "game/bridge/ELoginFailStatus.h"
#include "game/bridge/TouristLoginJsonData.h"
#include "game/bridge/WithdrawSuccessInfo.h"

// The result holders of the SDK facade: one delegate per outcome, given in constructor order. An outcome method
// runs its delegate when that is set and does nothing otherwise. The facade calls them on the main thread.

class ZephRiskControlSystemCompleteCallBack {
public:
    // Not explicit, so a single `Action<>` given where a holder is expected becomes its success
    // delegate, with failure left unset.
    ZephRiskControlSystemCompleteCallBack(Action<> success = {}, Action<> fail = {})
        : ZephRiskControlSystemSuccessCallBack(std::move(success)), ZephRiskControlSystemFailCallBack(std::move(fail)) {
    }

    void ZephRiskControlSystemSuccess() const { ZephRiskControlSystemSuccessCallBack(); }
    void ZephRiskControlSystemFail() const { ZephRiskControlSystemFailCallBack(); }

    Action<> ZephRiskControlSystemSuccessCallBack;
    Action<> ZephRiskControlSystemFailCallBack;
};

// Initialization has three outcomes, and the device id text comes through a delegate of its own,
// apart from success. Failure carries no code, unlike the Java-side `InitCallBack`, so a caller
// learns only that it failed.
class ZephRiskControlSystemInitCallBack {
public:
    // The first and third delegates have the same type, so swapping them would compile and send
    // each text to the wrong place. With `(a, b, c)`, `onInitOaid` runs `c`.
    ZephRiskControlSystemInitCallBack(Action<std::string> success = {}, Action<> fail = {},
                                      Action<std::string> oaid = {})
        : ZephRiskControlSystemSuccessCallBack(std::move(success)), ZephRiskControlSystemFailCallBack(std::move(fail)),
          ZephRiskControlSystemInitOaidCallBack(std::move(oaid)) {}

    void onInitSuccess(const std::string& text) const { ZephRiskControlSystemSuccessCallBack(text); }
    void onInitOaid(const std::string& oaid) const { ZephRiskControlSystemInitOaidCallBack(oaid); }
    void onInitFail() const { ZephRiskControlSystemFailCallBack(); }

    Action<std::string> ZephRiskControlSystemSuccessCallBack;
    Action<> ZephRiskControlSystemFailCallBack;
    Action<std::string> ZephRiskControlSystemInitOaidCallBack;
};

/// The facade turns the SDK's login object into the record and hands that to `successCallback` itself.
class TouristLoginCallBack {
public:
    // Success and failure take different routes: a failure can go through `onFail`, but a login
    // record arrives only when `successCallback` is called directly.
    TouristLoginCallBack(Action<TouristLoginJsonData> success = {}, Action<ELoginFailStatus> fail = {})
        : successCallback(std::move(success)), failCallback(std::move(fail)) {}

    /// Delivers nothing.
    void onSuccess(const JavaObject& /*result*/) const {}
    void onFail(ELoginFailStatus status) const { failCallback(status); }

    Action<TouristLoginJsonData> successCallback;
    Action<ELoginFailStatus> failCallback;
};

// Has the same delegate types as `TouristLoginCallBack`, but its `onSuccess` does run the
// delegate, whatever object it is given. A caller that has a real record must pass it to
// `onSuccessCallBack` directly, or the delegate sees only default values.
class AlipayAuthCallBack {
public:
    AlipayAuthCallBack(Action<TouristLoginJsonData> success = {}, Action<ELoginFailStatus> fail = {})
        : onSuccessCallBack(std::move(success)), onFailCallBack(std::move(fail)) {}

    /// Delivers an empty record.
    void onSuccess(const JavaObject& /*result*/) const { onSuccessCallBack(TouristLoginJsonData{}); }
    void onFail(ELoginFailStatus status) const { onFailCallBack(status); }

    Action<TouristLoginJsonData> onSuccessCallBack;
    Action<ELoginFailStatus> onFailCallBack;
};

// The methods are declared with failure first while the constructor takes success first. Both
// delegates are `Action<>`, so the compiler does not notice a swap.
class AboutUsCompleteCallBack {
public:
    AboutUsCompleteCallBack(Action<> success = {}, Action<> fail = {})
        : AboutUsSuccessCallBack(std::move(success)), AboutUsFailCallBack(std::move(fail)) {}

    void AboutUsFail() const { AboutUsFailCallBack(); }
    void AboutUsSuccess() const { AboutUsSuccessCallBack(); }

    Action<> AboutUsSuccessCallBack;
    Action<> AboutUsFailCallBack;
};

// The first two delegates report how the start went; the third is separate from them and stands
// for a forced logout.
class AntiAddictionCompleteCallBack {
public:
    // All three have the same type, so only the position tells them apart. To set the last one
    // alone, pass `({}, {}, action)`.
    AntiAddictionCompleteCallBack(Action<> success = {}, Action<> fail = {}, Action<> forcedOffline = {})
        : AntiAddictionInitSuccessCallBack(std::move(success)), AntiAddictionInitFailCallBack(std::move(fail)),
          AntiAddictionForcedOfflineCallBack(std::move(forcedOffline)) {}

    void AntiAddictionInitFail() const { AntiAddictionInitFailCallBack(); }
    void AntiAddictionInitSuccess() const { AntiAddictionInitSuccessCallBack(); }
    void AntiAddictionForcedOffline() const { AntiAddictionForcedOfflineCallBack(); }

    Action<> AntiAddictionInitSuccessCallBack;
    Action<> AntiAddictionInitFailCallBack;
    Action<> AntiAddictionForcedOfflineCallBack;
};

// Neither outcome carries a value, so a success delegate that needs the bound number has to get it
// elsewhere.
class BindPhoneCompleteCallBack {
public:
    BindPhoneCompleteCallBack(Action<> success = {}, Action<> fail = {})
        : BindPhoneSuccessCallBack(std::move(success)), BindPhoneFailCallBack(std::move(fail)) {}

    void BindPhoneFail() const { BindPhoneFailCallBack(); }
    void BindPhoneSuccess() const { BindPhoneSuccessCallBack(); }

    Action<> BindPhoneSuccessCallBack;
    Action<> BindPhoneFailCallBack;
};

// Both outcomes are bare signals and run their delegate at once, on the thread of the caller.
class HelpCompleteCallBack {
public:
    HelpCompleteCallBack(Action<> success = {}, Action<> fail = {})
        : HelpSuccessCallBack(std::move(success)), HelpFailCallBack(std::move(fail)) {}

    void HelpFail() const { HelpFailCallBack(); }
    void HelpSuccess() const { HelpSuccessCallBack(); }

    Action<> HelpSuccessCallBack;
    Action<> HelpFailCallBack;
};

// A plain holder of delegates, not to be confused with
// `RiskControllerSdk::CancelAccountCompleteCallBack`, which is the proxy that Java calls. The
// spelling differs as well, so a search for one name does not find the other.
class CancleAccountCompleteCallBack {
public:
    CancleAccountCompleteCallBack(Action<> success = {}, Action<> fail = {})
        : CancleAccountSuccessCallBack(std::move(success)), CancleAccountFailCallBack(std::move(fail)) {}

    void CancleAccountFail() const { CancleAccountFailCallBack(); }
    void CancleAccountSuccess() const { CancleAccountSuccessCallBack(); }

    Action<> CancleAccountSuccessCallBack;
    Action<> CancleAccountFailCallBack;
};

// Both delegates take a text, yet neither method passes its text on. Only a direct call of
// `onSuccessCallBack` or `onFailCallBack` reaches the caller.
class FalsePageControlCallBack {
public:
    FalsePageControlCallBack(Action<std::string> success = {}, Action<std::string> fail = {})
        : onSuccessCallBack(std::move(success)), onFailCallBack(std::move(fail)) {}

    /// Both deliver nothing.
    void onSuccess(const std::string& /*jsonString*/) const {}
    void onFail(const std::string& /*message*/) const {}

    Action<std::string> onSuccessCallBack;
    Action<std::string> onFailCallBack;
};

/// The facade hands the SDK's answer object to the delegates itself.
class NotificationCallBack {
public:
    // Both delegates take the raw Java object, so reading its contents is left to whoever set
    // them.
    NotificationCallBack(Action<JavaObject> success = {}, Action<JavaObject> fail = {})
        : successCallBack(std::move(success)), failCallBack(std::move(fail)) {}

    /// Both deliver nothing.
    void onSuccess(const JavaObject& /*result*/) const {}
    void onFail(const JavaObject& /*result*/) const {}

    Action<JavaObject> successCallBack;
    Action<JavaObject> failCallBack;
};

/// The facade turns the SDK's answer into the record, or the code and message, and hands them to the delegates.
class VchatWithdrawalCallBack {
public:
    // The failure delegate takes the code first and the message second. Both are strings, so the
    // order is not checked by the compiler.
    VchatWithdrawalCallBack(Action<WithdrawSuccessInfo> success = {}, Action<std::string, std::string> fail = {})
        : onSuccessCallBack(std::move(success)), onFailCallBack(std::move(fail)) {}

    /// Both deliver nothing.
    void onSuccess(const JavaObject& /*result*/) const {}
    void onFail(const JavaObject& /*result*/) const {}

    Action<WithdrawSuccessInfo> onSuccessCallBack;
    Action<std::string, std::string> onFailCallBack;
};

// Takes the same delegates as `VchatWithdrawalCallBack`, though its methods have other parameters:
// `onSuccess` accepts a finished record and `onFail` accepts nothing. Since both bodies are empty,
// a result has to be given to the delegates directly.
class AlipayWithdrawalCallBack {
public:
    AlipayWithdrawalCallBack(Action<WithdrawSuccessInfo> success = {}, Action<std::string, std::string> fail = {})
        : onSuccessCallBack(std::move(success)), onFailCallBack(std::move(fail)) {}

    /// Both deliver nothing.
    void onSuccess(const WithdrawSuccessInfo& /*info*/) const {}
    void onFail() const {}

    Action<WithdrawSuccessInfo> onSuccessCallBack;
    // Needs two texts, which `onFail` has no parameters to supply.
    Action<std::string, std::string> onFailCallBack;
};
