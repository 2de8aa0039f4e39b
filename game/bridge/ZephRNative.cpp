/*
 * Forwards the game's requests to the Java SDK object and turns the SDK's answers back into calls
 * on the game's result holders. Requests without an answer go straight to `CallSdk`; those with
 * one go through `CallWithAnswer`, which appends a Java proxy to the arguments and then uses
 * `CallSdk` too. Both rely on `Sdk`, which looks the object up on first need and keeps it in
 * `entry`. `Init` has to run before a request that expects an answer, because answers arrive
 * through the queue it makes. Java errors from lookups and calls are caught in these helpers, not
 * in the operations.
 */
#include "game/bridge/ZephRNative.h"

#include "engine/base/Log.h"
#include "game/bridge/OrvaneMainThreadTask.h"
#include "game/bridge/SdkAnswerDecoder.h"
#include "game/bridge/SecretMask.h"

void ZephRNative::Init() {
    OrvaneMainThreadTask::CreateInstance();
}

// The Java interface has to exist in this package under the holder's own name:
// "HelpCompleteCallBack" gives "com.sdk.tavrel.callback.HelpCompleteCallBack".
std::string ZephRNative::AnswerInterface(std::string_view holder) {
    return "com.sdk.tavrel.callback." + std::string(holder);
}

JavaObject ZephRNative::Sdk() {
    // Returning `entry` serves all three cases: the object once it has been fetched, otherwise an
    // empty one that the callers read as no SDK.
    if (entry || isRefused || !JavaInterop::IsRunning())
        return entry;
    JavaInterop& java = JavaInterop::Get();
    JavaClass type;
    try {
        type = java.FindClass(entryClass);
    } catch (const JavaError&) {
        // A missing class is neither logged nor remembered, so the next request looks for it
        // again; a failing `getInstance` is final.
        return {};
    }
    try {
        entry = java.CallStatic(type, "getInstance", JavaType::Object).AsObject();
    } catch (const JavaError& error) {
        // The class is there but will not give its object: say so once, then go on as without an SDK.
        isRefused = true;
        // Java error texts go through `SecretMask` before they reach the log, here and in the
        // other handlers; a new one should do the same.
        Log::Error("The SDK's entry object cannot be had: {0}", SecretMask::Apply(error.what()));
    }
    return entry;
}

// `without` comes back in two cases, no SDK object or a failed Java call, and this function logs
// only the second. A Java null from a successful call is passed on as it is, so the operations
// with a text result test for it themselves.
JavaValue ZephRNative::CallSdk(std::string_view method, JavaType result, const JavaArguments& arguments,
                               JavaValue without) {
    const JavaObject sdk = Sdk();
    if (!sdk)
        return without;
    try {
        return JavaInterop::Get().Call(sdk, method, result, arguments);
    } catch (const JavaError& error) {
        Log::Error("The SDK's {0} failed: {1}", method, SecretMask::Apply(error.what()));
        return without;
    }
}

// `arguments` is taken by value because the answer object is appended as the last one:
// `vchatWithdrawal` reaches Java as (request, answer), `touristLogin` as (answer) alone. The keys
// of `handlers` name the Java methods that the SDK calls, so they must keep the interface's
// spelling exactly, odd names included.
void ZephRNative::CallWithAnswer(std::string_view method, JavaArguments arguments, std::string_view holder,
                                 SdkAnswerProxy::Handlers handlers) {
    // Checked first so that no proxy is built when there is no SDK to hand it to. The holder then
    // hears nothing, neither success nor failure.
    if (!Sdk())
        return;
    try {
        arguments.emplace_back(
            JavaInterop::Get().Proxy(AnswerInterface(holder), std::make_shared<SdkAnswerProxy>(std::move(handlers))));
    } catch (const JavaError& error) {
        Log::Error("The SDK's {0} cannot be given an answer object: {1}", method, SecretMask::Apply(error.what()));
        // The request is not sent at all without its answer object.
        return;
    }
    CallSdk(method, JavaType::Void, arguments);
}

// The handlers capture the holder by value, here and in the operations below, since an answer can
// come after the caller's own holder has gone.
void ZephRNative::init3rdSdk(const std::string& idparam, const ZephRiskControlSystemInitCallBack& callBack) {
    CallWithAnswer("init3rdSdk", {idparam}, "ZephRiskControlSystemInitCallBack",
                   {{"onInitSuccess", [callBack](const JavaArguments& a) { callBack.onInitSuccess(TextAt(a, 0)); }},
                    {"onInitOaid", [callBack](const JavaArguments& a) { callBack.onInitOaid(TextAt(a, 0)); }},
                    {"onInitFail", [callBack](const JavaArguments&) { callBack.onInitFail(); }}});
}

// Differs from the text overload only in the type of the first Java argument, so a change to the
// handlers belongs in both.
void ZephRNative::init3rdSdk(const JavaObject& idparam, const ZephRiskControlSystemInitCallBack& callBack) {
    CallWithAnswer("init3rdSdk", {idparam}, "ZephRiskControlSystemInitCallBack",
                   {{"onInitSuccess", [callBack](const JavaArguments& a) { callBack.onInitSuccess(TextAt(a, 0)); }},
                    {"onInitOaid", [callBack](const JavaArguments& a) { callBack.onInitOaid(TextAt(a, 0)); }},
                    {"onInitFail", [callBack](const JavaArguments&) { callBack.onInitFail(); }}});
}

void ZephRNative::init(const ZephRiskControlSystemCompleteCallBack& callBack) {
    CallWithAnswer(
        "init", {}, "ZephRiskControlSystemCompleteCallBack",
        {{"ZephRiskControlSystemSuccess",
          [callBack](const JavaArguments&) { callBack.ZephRiskControlSystemSuccess(); }},
         {"ZephRiskControlSystemFail", [callBack](const JavaArguments&) { callBack.ZephRiskControlSystemFail(); }}});
}

void ZephRNative::TeskUserDialog() {
    CallSdk("TeskUserDialog", JavaType::Void, {});
}

void ZephRNative::touristLogin(const TouristLoginCallBack& callBack) {
    CallWithAnswer("touristLogin", {}, "TouristLoginCallBack",
                   {{"onSuccess",
                     [callBack](const JavaArguments& a) {
                         // The holder gets the raw Java object first and the typed record second.
                         // When the record cannot be read, `onFail` with `Other` follows the
                         // `onSuccess`, so a holder must be ready to hear both for one login.
                         callBack.onSuccess(ObjectAt(a, 0));
                         if (auto record = RecordFromJava<TouristLoginJsonData>(a.at(0)))
                             callBack.successCallback(*record);
                         else
                             callBack.onFail(ELoginFailStatus::Other);
                     }},
                    {"onFail", [callBack](const JavaArguments& a) {
                         // The SDK's number becomes the enum value directly, so the two numberings
                         // have to agree.
                         callBack.onFail(static_cast<ELoginFailStatus>(a.at(0).AsInt()));
                     }}});
}

void ZephRNative::aboutUs(const AboutUsCompleteCallBack& callBack) {
    CallWithAnswer("aboutUs", {}, "AboutUsCompleteCallBack",
                   {{"AboutUsSuccess", [callBack](const JavaArguments&) { callBack.AboutUsSuccess(); }},
                    {"AboutUsFail", [callBack](const JavaArguments&) { callBack.AboutUsFail(); }}});
}

void ZephRNative::antiAddiction(const AntiAddictionCompleteCallBack& callBack) {
    CallWithAnswer(
        "antiAddiction", {}, "AntiAddictionCompleteCallBack",
        {{"AntiAddictionInitSuccess", [callBack](const JavaArguments&) { callBack.AntiAddictionInitSuccess(); }},
         {"AntiAddictionInitFail", [callBack](const JavaArguments&) { callBack.AntiAddictionInitFail(); }},
         {"AntiAddictionForcedOffline", [callBack](const JavaArguments&) { callBack.AntiAddictionForcedOffline(); }}});
}

void ZephRNative::bindPhone(const BindPhoneCompleteCallBack& callBack) {
    CallWithAnswer("bindPhone", {}, "BindPhoneCompleteCallBack",
                   {{"BindPhoneSuccess", [callBack](const JavaArguments&) { callBack.BindPhoneSuccess(); }},
                    {"BindPhoneFail", [callBack](const JavaArguments&) { callBack.BindPhoneFail(); }}});
}

void ZephRNative::help(const HelpCompleteCallBack& callBack) {
    CallWithAnswer("help", {}, "HelpCompleteCallBack",
                   {{"HelpSuccess", [callBack](const JavaArguments&) { callBack.HelpSuccess(); }},
                    {"HelpFail", [callBack](const JavaArguments&) { callBack.HelpFail(); }}});
}

void ZephRNative::cancleAccount(const CancleAccountCompleteCallBack& callBack) {
    CallWithAnswer("cancleAccount", {}, "CancleAccountCompleteCallBack",
                   {{"CancleAccountSuccess", [callBack](const JavaArguments&) { callBack.CancleAccountSuccess(); }},
                    {"CancleAccountFail", [callBack](const JavaArguments&) { callBack.CancleAccountFail(); }}});
}

namespace {

// Shared by the text and the Java object overloads, so that both report alike. A success whose
// record cannot be read is passed on as a failure with a fixed message; a failure heard by the
// holder therefore does not prove that the SDK refused the withdrawal.
SdkAnswerProxy::Handlers WithdrawalAnswers(const VchatWithdrawalCallBack& callBack) {
    return {{"onSuccess",
             [callBack](const JavaArguments& a) {
                 if (auto info = RecordFromJava<WithdrawSuccessInfo>(a.at(0)))
                     callBack.onSuccessCallBack(*info);
                 else
                     callBack.onFailCallBack("", "the SDK's withdrawal answer could not be read");
             }},
            {"onFail", [callBack](const JavaArguments& a) { callBack.onFailCallBack(TextAt(a, 0), TextAt(a, 1)); }}};
}

} // namespace

void ZephRNative::vchatWithdrawal(const std::string& request, const VchatWithdrawalCallBack& callBack) {
    CallWithAnswer("vchatWithdrawal", {request}, "VchatWithdrawalCallBack", WithdrawalAnswers(callBack));
}

void ZephRNative::vchatWithdrawal(const JavaObject& request, const VchatWithdrawalCallBack& callBack) {
    CallWithAnswer("vchatWithdrawal", {request}, "VchatWithdrawalCallBack", WithdrawalAnswers(callBack));
}

// Serialised and sent through the text overload, so Java cannot tell a typed request from a text
// one.
void ZephRNative::vchatWithdrawal(const WxWithdrawData& request, const VchatWithdrawalCallBack& callBack) {
    vchatWithdrawal(ToJson(request).ToString(), callBack);
}

void ZephRNative::SSTrack(const std::string& eventName, const JavaObject& properties) {
    CallSdk("SSTrack", JavaType::Void, {eventName, properties});
}

void ZephRNative::SSTrack(const std::string& eventName, const std::string& json) {
    CallSdk("SSTrack", JavaType::Void, {eventName, json});
}

void ZephRNative::SSTrack(const std::string& eventName) {
    CallSdk("SSTrack", JavaType::Void, {eventName});
}

void ZephRNative::getUserAgreementUrl(const NotificationCallBack& callBack) {
    CallWithAnswer("getUserAgreementUrl", {}, "NotificationCallBack",
                   {{"onSuccess",
                     [callBack](const JavaArguments& a) {
                         // Both members receive the same Java object, `onSuccess` before
                         // `successCallBack`; the failure answer below keeps the same order.
                         callBack.onSuccess(a.at(0).AsObject());
                         callBack.successCallBack(a.at(0).AsObject());
                     }},
                    {"onFail", [callBack](const JavaArguments& a) {
                         callBack.onFail(a.at(0).AsObject());
                         callBack.failCallBack(a.at(0).AsObject());
                     }}});
}

void ZephRNative::pass() {
    CallSdk("pass", JavaType::Void, {});
}

std::string ZephRNative::getChannel() {
    // Two routes lead to "test": the fallback of `CallSdk` when there is no SDK or the call fails,
    // and the null test below when the SDK answers with a Java null.
    const JavaValue channel = CallSdk("getChannel", JavaType::String, {}, "test");
    return channel.IsNull() ? "test" : channel.AsString();
}

void ZephRNative::addGold(int64_t goldCount, const std::string& source) {
    CallSdk("addGold", JavaType::Void, {goldCount, source});
}

double ZephRNative::getAdSceneIdEcpm() {
    // The fallback is 0 and not -1, which is the SDK's own sign for a value it does not know yet.
    return CallSdk("getAdSceneIdEcpm", JavaType::Double, {}, 0.0).AsDouble();
}

// The success object is passed on unread, unlike in `touristLogin`, so the holder has to take it
// apart itself.
void ZephRNative::alipayAuth(const AlipayAuthCallBack& callBack) {
    CallWithAnswer("alipayAuth", {}, "AlipayAuthCallBack",
                   {{"onSuccess", [callBack](const JavaArguments& a) { callBack.onSuccess(a.at(0).AsObject()); }},
                    {"onFail", [callBack](const JavaArguments& a) {
                         callBack.onFail(static_cast<ELoginFailStatus>(a.at(0).AsInt()));
                     }}});
}

// The failure answer drops whatever arguments the SDK sends, so the holder learns no reason.
void ZephRNative::alipayWithdrawal(const JavaObject& request, const AlipayWithdrawalCallBack& callBack) {
    CallWithAnswer("alipayWithdrawal", {request}, "AlipayWithdrawalCallBack",
                   {{"onSuccess",
                     [callBack](const JavaArguments& a) {
                         if (auto info = RecordFromJava<WithdrawSuccessInfo>(a.at(0)))
                             callBack.onSuccess(*info);
                     }},
                    {"onFail", [callBack](const JavaArguments&) { callBack.onFail(); }}});
}

std::string ZephRNative::encrypt(const std::string& text) {
    // `text` is the fallback for a missing SDK, a failed call and a null result alike. `decrypt`
    // does the same, so without an SDK a text passed through both comes back as it was.
    const JavaValue result = CallSdk("encrypt", JavaType::String, {text}, text);
    return result.IsNull() ? text : result.AsString();
}

std::string ZephRNative::decrypt(const std::string& text) {
    const JavaValue result = CallSdk("decrypt", JavaType::String, {text}, text);
    return result.IsNull() ? text : result.AsString();
}

void ZephRNative::falsePageControl(const FalsePageControlCallBack& callBack) {
    CallWithAnswer("falsePageControl", {}, "FalsePageControlCallBack",
                   {{"onSuccess", [callBack](const JavaArguments& a) { callBack.onSuccess(TextAt(a, 0)); }},
                    {"onFail", [callBack](const JavaArguments& a) { callBack.onFail(TextAt(a, 0)); }}});
}

void ZephRNative::setDigitalUnions() {
    CallSdk("setDigitalUnions", JavaType::Void, {});
}
