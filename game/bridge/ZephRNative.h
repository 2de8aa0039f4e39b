#pragma once

#include "game/bridge/SdkAnswerProxy.h"
#include "game/bridge/SdkCallBacks.h"
#include "game/bridge/SdkSingletonTemplate.h"
#include "game/bridge/WxWithdrawData.h"

/// The account and risk-control SDK as the game sees it, reached through the Java interop: the SDK is the entry
/// object of the Java class `entryClass`. An operation with an answer hands the SDK an answer object, whose calls
/// reach the result holder on the main thread, one per frame.
///
/// Nothing here throws to its caller. With no SDK attached (no Java, or no entry class) a request gets no
/// answer, and the operations with a result give a fixed one, named below. A failed Java call is logged as an
/// error and treated the same.
class ZephRNative final : public SdkSingletonTemplate<ZephRNative> {
public:
    static constexpr std::string_view entryClass = "com.sdk.tavrel.VqdApi";

    /// Makes the main-thread queue that the answers travel through.
    void Init() override;

    void init3rdSdk(const std::string& idparam, const ZephRiskControlSystemInitCallBack& callBack);
    void init3rdSdk(const JavaObject& idparam, const ZephRiskControlSystemInitCallBack& callBack);
    void init(const ZephRiskControlSystemCompleteCallBack& callBack);
    void TeskUserDialog();
    void touristLogin(const TouristLoginCallBack& callBack);
    void aboutUs(const AboutUsCompleteCallBack& callBack);
    void antiAddiction(const AntiAddictionCompleteCallBack& callBack);
    void bindPhone(const BindPhoneCompleteCallBack& callBack);
    void help(const HelpCompleteCallBack& callBack);
    void cancleAccount(const CancleAccountCompleteCallBack& callBack);

    /// The request as JSON text, as a Java JSON object, or typed.
    void vchatWithdrawal(const std::string& request, const VchatWithdrawalCallBack& callBack);
    void vchatWithdrawal(const JavaObject& request, const VchatWithdrawalCallBack& callBack);
    void vchatWithdrawal(const WxWithdrawData& request, const VchatWithdrawalCallBack& callBack);

    /// An analytics event with a Java JSON object of properties, with JSON text, or with none.
    void SSTrack(const std::string& eventName, const JavaObject& properties);
    void SSTrack(const std::string& eventName, const std::string& json);
    void SSTrack(const std::string& eventName);

    /// Answers with a map-like object whose "get" gives "user_agreement_url" and "privacy_policy_url".
    void getUserAgreementUrl(const NotificationCallBack& callBack);

    /// Tells the SDK that a level was passed.
    void pass();

    /// "test" without an SDK.
    std::string getChannel();

    void addGold(int64_t goldCount, const std::string& source);

    /// The eCPM of the player's ad scene; exactly -1 while the SDK does not know it yet; 0 without an SDK.
    double getAdSceneIdEcpm();

    void alipayAuth(const AlipayAuthCallBack& callBack);
    void alipayWithdrawal(const JavaObject& request, const AlipayWithdrawalCallBack& callBack);

    /// The argument unchanged without an SDK.
    std::string encrypt(const std::string& text);
    std::string decrypt(const std::string& text);

    void falsePageControl(const FalsePageControlCallBack& callBack);
    void setDigitalUnions();

    /// The Java interfaces of the answer objects, named after their result holders.
    static std::string AnswerInterface(std::string_view holder);

private:
    /// The entry object; empty when no SDK is attached.
    JavaObject Sdk();

    /// Calls the SDK; `without` when there is none or the call fails.
    JavaValue CallSdk(std::string_view method, JavaType result, const JavaArguments& arguments, JavaValue without = {});

    /// Calls the SDK with the arguments followed by an answer object for the holder's interface.
    void CallWithAnswer(std::string_view method, JavaArguments arguments, std::string_view holder,
                        SdkAnswerProxy::Handlers handlers);

    JavaObject entry;

    /// Set when the entry class would not give its object.
    bool isRefused = false;
};
