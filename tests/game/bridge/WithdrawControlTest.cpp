#include "game/bridge/WithdrawControl.h"

#include "engine/assets/Assets.h"
#include "engine/java/InProcessJava.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/ZephRAndroidNative.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/support/EngineTest.h"

namespace {

/// An SDK whose WeChat login and withdrawal succeed or fail as the test says, answering on the Java thread.
class WechatSdk final : public SdkDouble {
public:
    WechatSdk() {
        Define("initSdk", [](const JavaArguments& a) { return Later(a.at(1), "onInitSuccess", {"ready"}); });
        Define("setWxLogin", [this](const JavaArguments& a) {
            return loginWorks ? Later(a.at(1), "onSuccess", {}) : Later(a.at(1), "onFail", {3});
        });
        Define("touristLogin", [](const JavaArguments& a) {
            JavaInterop& java = JavaInterop::Get();
            const JavaObject login = java.NewJsonObject();
            java.Call(login, "put", JavaType::Object, {"id", "u-7"});
            java.Call(login, "put", JavaType::Object, {"openid", "wx-7"});
            java.Call(login, "put", JavaType::Object, {"headimgurl", "https://127.0.0.1/avatar.svg"});
            return Later(a.at(0), "onSuccess", {login});
        });
        Define("vchatWithdrawal", [this](const JavaArguments& a) {
            requests.push_back(JavaInterop::Get().Call(a.at(0).AsObject(), "toString", JavaType::String).AsString());
            if (!withdrawalWorks)
                return Later(a.at(1), "onFail", {"409", "not due"});
            const JavaObject info = JavaInterop::Get().NewJsonObject();
            JavaInterop::Get().Call(info, "put", JavaType::Object, {"change_amount", "0.3"});
            return Later(a.at(1), "onSuccess", {info});
        });
    }

    bool loginWorks = true;
    bool withdrawalWorks = true;
    /// Called on the main thread only.
    std::vector<std::string> requests;
};

class WithdrawControlTest : public ScreenTest<> {
protected:
    WithdrawControlTest() {
        SdkDouble::RegisterActivity();
        RiskControllerSdk::ZephRAndroidNative::Instance().InitEnvirment({});
        RunFrames(3);
    }

    std::shared_ptr<WechatSdk> sdk = SdkDouble::Attach<WechatSdk>();
    WithdrawControl& control = WithdrawControl::Instance();
    std::vector<std::string> heard;
};

} // namespace

TEST_F(WithdrawControlTest, AWechatLoginKeepsTheRecordAndRunsTheMatchingContinuation) {
    sdk->loginWorks = false;
    control.WechatLogin([this] { heard.emplace_back("ok"); }, [this] { heard.emplace_back("fail"); });
    RunFrames(5);
    EXPECT_THAT(heard, testing::ElementsAre("fail"));
    EXPECT_FALSE(SdkMain::Instance().IsWxLogined());

    heard.clear();
    sdk->loginWorks = true;
    control.WechatLogin([this] { heard.emplace_back("ok"); }, [this] { heard.emplace_back("fail"); });
    RunFrames(5);
    EXPECT_THAT(heard, testing::ElementsAre("ok"));
    EXPECT_TRUE(SdkMain::Instance().IsWxLogined());
    const auto openid = SdkLocalCacal::Instance().GetAnyData<TouristLoginJsonData>(ADHandler::OpenidData);
    EXPECT_EQ(openid.openid, "wx-7");
    EXPECT_EQ(openid.headimgurl, "https://127.0.0.1/avatar.svg");
    EXPECT_EQ(log.Count("TouristLoginJsonData:https://127.0.0.1/avatar.svg"), 1);
}

TEST_F(WithdrawControlTest, AWithdrawalSignsInFirstAndRunsItsSuccessStepsOnlyOnSuccess) {
    SdkDataSet record;
    record.id = "u-7";
    SdkLocalCacal::Instance().SetSdkData(record);
    control.wechatWithdrawa(
        12, "read_packet", [this] { heard.emplace_back("paid"); }, false);
    RunFrames(8);
    EXPECT_THAT(heard, testing::ElementsAre("paid"));
    EXPECT_TRUE(SdkMain::Instance().IsWxLogined());
    const SdkMain& main = SdkMain::Instance();
    ASSERT_EQ(sdk->requests.size(), 1u);
    EXPECT_EQ(sdk->requests[0], R"({"uid":"u-7","product_id":")" + main.sdkConfig.product_id +
                                    R"(","channel":"","versions":")" + main.version +
                                    R"(","withdraw_id":12,"withdraw_type":"read_packet","desc":""})");

    // A refusal is logged and runs no success step; nor does the automatic withdrawal's closing of the screens.
    heard.clear();
    sdk->withdrawalWorks = false;
    control.wechatWithdrawa(
        13, "auto_withdraw", [this] { heard.emplace_back("paid"); }, true);
    RunFrames(8);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sdk->requests.size(), 2u);
    EXPECT_EQ(log.Count("withdrawal refused 409 not due"), 1);
}

TEST(WithdrawControl, FormatTimeWritesTwoDigitsPerPart) {
    const std::pair<float, std::string> cases[] = {{3725, "01:02:05"},  {125, "02:05"},  {7, "00:07"},
                                                   {90061, "01:01:01"}, {2.5f, "00:02"}, {3.5f, "00:04"},
                                                   {0, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(WithdrawControl::FormatTime(seconds), text) << seconds;
}

TEST_F(WithdrawControlTest, TheCountdownWarnsEachSecondAndSucceedsAtZeroAndANewOneReplacesIt) {
    const auto count = [this](float seconds) {
        control.SetTimerTime(
            seconds, [this] { heard.emplace_back("done"); }, [this] { heard.emplace_back("tick"); });
    };
    count(0);
    engine.RunFor(2);
    EXPECT_TRUE(heard.empty());

    count(3);
    engine.RunFor(1.5);
    EXPECT_THAT(heard, testing::ElementsAre("tick"));
    count(2);
    engine.RunFor(3);
    EXPECT_THAT(heard, testing::ElementsAre("tick", "tick", "done"));
    EXPECT_EQ(control.TimerTime, 0);
}

using WithdrawTrackTest = EngineTest;

TEST_F(WithdrawTrackTest, TheStartOfAWithdrawalIsTrackedWithItsAmountAsTextAndItsStage) {
    const auto sdk = FakeSdk::Attach();
    SdkDataSet record;
    record.nickname = "Fox";
    SdkLocalCacal::Instance().SetSdkData(record);
    WithdrawControl::Instance().PushStartWithdrawTrack(0, 0.3);
    ASSERT_EQ(sdk->Events().size(), 1u);
    EXPECT_EQ(sdk->Events()[0].name, "start_withdrawing");
    EXPECT_EQ(sdk->Events()[0].properties, R"({"scene_id":"red_pack_redeem","withdrawal_method":0,"amount":"0.3",)"
                                           R"("total":0,"name":"Fox","platform_id":0,"statu":0})");
}
