#include "game/bridge/ZephRNative.h"

#include "tests/game/bridge/FakeSdk.h"
#include "tests/support/EngineTest.h"

namespace {

using ZephRNativeTest = EngineTest;

TEST_F(ZephRNativeTest, WithoutAnSdkEachOperationGivesItsFixedResultAndNoAnswer) {
    ZephRNative& sdk = ZephRNative::Instance();
    EXPECT_EQ(sdk.getChannel(), "test");
    EXPECT_EQ(sdk.getAdSceneIdEcpm(), 0);
    EXPECT_EQ(sdk.encrypt("明文 text"), "明文 text");
    EXPECT_EQ(sdk.decrypt("cipher"), "cipher");

    int answers = 0;
    const Action<> count = [&answers] { ++answers; };
    sdk.init({count, count});
    sdk.init3rdSdk("id", {[&answers](const std::string&) { ++answers; }, count});
    sdk.touristLogin(
        {[&answers](const TouristLoginJsonData&) { ++answers; }, [&answers](ELoginFailStatus) { ++answers; }});
    sdk.antiAddiction({count, count, count});
    sdk.vchatWithdrawal(WxWithdrawData{"u", "1001", "w", "d"},
                        {[&answers](const WithdrawSuccessInfo&) { ++answers; },
                         [&answers](const std::string&, const std::string&) { ++answers; }});
    sdk.getUserAgreementUrl({[&answers](const JavaObject&) { ++answers; }});
    sdk.SSTrack("level_start");
    sdk.pass();
    sdk.addGold(5, "level");
    sdk.setDigitalUnions();
    sdk.TeskUserDialog();
    RunFrames(3);
    EXPECT_EQ(answers, 0);
}

TEST_F(ZephRNativeTest, WithAnSdkTheResultsAndAnswersAreTheSdks) {
    const auto attached = FakeSdk::Attach();
    ZephRNative& sdk = ZephRNative::Instance();
    EXPECT_EQ(sdk.getAdSceneIdEcpm(), -1);
    EXPECT_EQ(sdk.getChannel(), "store");

    std::string terms;
    sdk.getUserAgreementUrl({[&terms](const JavaObject& urls) {
        terms = JavaInterop::Get().Call(urls, "get", JavaType::String, {"user_agreement_url"}).AsString();
    }});
    engine.RunFrame();
    EXPECT_EQ(terms, "https://localhost/terms");

    // The login object becomes the record; one that cannot be read is a failed login.
    std::vector<std::string> logins;
    sdk.touristLogin({[&logins](const TouristLoginJsonData& login) { logins.push_back(login.id + "/" + login.openid); },
                      [&logins](ELoginFailStatus status) { logins.emplace_back(EnumName(status)); }});
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(logins, (std::vector<std::string>{"u-9/o-9", "Other"}));
    EXPECT_EQ(log.TakeErrors("The SDK's answer is no TouristLoginJsonData"), 1);

    // The SDK has no such method: the failure is logged and the caller gets the fixed result.
    EXPECT_EQ(sdk.encrypt("plain"), "plain");
    EXPECT_EQ(log.TakeErrors("The SDK's encrypt failed"), 1);
}

TEST_F(ZephRNativeTest, AHolderWithoutADelegateIgnoresThatOutcome) {
    int failures = 0;
    const ZephRiskControlSystemCompleteCallBack holder(nullptr, [&failures] { ++failures; });
    holder.ZephRiskControlSystemSuccess();
    holder.ZephRiskControlSystemFail();
    EXPECT_EQ(failures, 1);
    const AlipayAuthCallBack alipay([&failures](const TouristLoginJsonData& record) { failures += record.id.empty(); });
    alipay.onSuccess({});
    alipay.onFail(ELoginFailStatus::UserRefuse);
    EXPECT_EQ(failures, 2);
}

} // namespace
