#include "game/bridge/SdkMain.h"

#include "engine/java/InProcessJava.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/Ticker.h"
#include "tests/game/bridge/SdkDouble.h"
#include "tests/support/EngineTest.h"

#include <atomic>

namespace {

using SdkMainTest = EngineTest;

/// An SDK that learns the eCPM on its third query.
class EcpmSdk final : public SdkDouble {
public:
    EcpmSdk() {
        Define("getAdSceneIdEcpm", [this](const JavaArguments&) { return JavaValue(++asked < 3 ? -1.0 : 8.5); });
    }

    std::atomic<int> asked = 0;
};

} // namespace

TEST_F(SdkMainTest, TwoStartsLeaveOneLoopThatRunsAtOnceAndThenEveryFiveSeconds) {
    Ticker& ticker = Ticker::Instance();
    int rounds = 0;
    const Action<> count = [&rounds] { ++rounds; };
    ticker.Register(count);
    ticker.Register(count);
    ticker.StartTick();
    EXPECT_EQ(rounds, 1);
    engine.RunFor(2);
    ticker.StartTick();
    EXPECT_EQ(rounds, 2);
    engine.RunFor(4.9);
    EXPECT_EQ(rounds, 2);
    engine.RunFor(0.2);
    EXPECT_EQ(rounds, 3);
    ticker.StopTick();
    engine.RunFor(10);
    EXPECT_EQ(rounds, 3);
}

TEST_F(SdkMainTest, TheEcpmIsPolledUntilKnownThenCachedAndHandedOver) {
    const auto sdk = SdkDouble::Attach<EcpmSdk>();
    std::vector<double> heard;
    SdkMain::Instance().EcpmMonitor([&heard](double ecpm) { heard.push_back(ecpm); });
    EXPECT_EQ(sdk->asked, 1);
    engine.RunFor(5.1);
    EXPECT_TRUE(heard.empty());
    engine.RunFor(5);
    EXPECT_THAT(heard, testing::ElementsAre(8.5));
    EXPECT_EQ(SdkLocalCacal::Instance().GetSdkData().ecpm, 8.5);
    engine.RunFor(20);
    EXPECT_EQ(sdk->asked, 3);

    // Once known, the cached value comes at once.
    SdkMain::Instance().EcpmMonitor([&heard](double ecpm) { heard.push_back(ecpm); });
    EXPECT_THAT(heard, testing::ElementsAre(8.5, 8.5));
}

TEST(SdkMain, ErrorCodesAreClassified) {
    const std::pair<std::string, ELoginFailStatus> cases[] = {{"410001", ELoginFailStatus::NetError},
                                                              {"401004", ELoginFailStatus::NetError},
                                                              {"400003", ELoginFailStatus::ConfigError},
                                                              {"401010", ELoginFailStatus::ConfigError},
                                                              {"401007", ELoginFailStatus::UserForbidden},
                                                              {"410000", ELoginFailStatus::UserForbidden},
                                                              {"401006", ELoginFailStatus::DeviceForbidden},
                                                              {"430000", ELoginFailStatus::UserRefuse},
                                                              {"420000", ELoginFailStatus::UserRefuse},
                                                              {"", ELoginFailStatus::Other},
                                                              {"999999", ELoginFailStatus::Other}};
    for (const auto& [code, status] : cases)
        EXPECT_EQ(SdkMain::analysisErroCode(code), status) << code;
}

namespace {

/// An SDK whose visitor login fails with the reason given.
class RefusingSdk final : public SdkDouble {
public:
    RefusingSdk() {
        Define("initSdk", [](const JavaArguments& a) { return Later(a.at(1), "onInitSuccess", {"ready"}); });
        Define("init3rdSdk", [](const JavaArguments& a) { return Later(a.at(1), "onInitSuccess", {"ready"}); });
        Define("touristLogin", [this](const JavaArguments& a) { return Later(a.at(0), "onFail", {reason.load()}); });
    }

    std::atomic<int> reason = 0;
};

} // namespace

TEST_F(SdkMainTest, EachReasonOfAFailedVisitorLoginGivesItsCodeAndARefusalGivesNone) {
    const std::pair<ELoginFailStatus, std::vector<ESdkLoginCode>> cases[] = {
        {ELoginFailStatus::NetError, {ESdkLoginCode::LoginFail}},
        {ELoginFailStatus::ConfigError, {ESdkLoginCode::LoginFail}},
        {ELoginFailStatus::UserForbidden, {ESdkLoginCode::Forbidden}},
        {ELoginFailStatus::Other, {ESdkLoginCode::Forbidden}},
        {ELoginFailStatus::DeviceForbidden, {ESdkLoginCode::DeviceForbidden}},
        {ELoginFailStatus::UserRefuse, {}}};
    SdkDouble::RegisterActivity();
    const auto sdk = SdkDouble::Attach<RefusingSdk>();
    for (const auto& [reason, expected] : cases) {
        sdk->reason = static_cast<int>(reason);
        std::vector<ESdkLoginCode> codes;
        SdkMain::Instance().ZephRLogin([&codes](ESdkLoginCode code) { codes.push_back(code); });
        RunFrames(10);
        EXPECT_EQ(codes, expected) << EnumName(reason);
    }
    // The bridge started with the first login only.
    EXPECT_EQ(log.Count("InitSdkStart"), 1);
}

TEST_F(SdkMainTest, TheSettingsLogKeepsTheAdNetworksKeyOut) {
    const SdkMain& sdk = SdkMain::Instance();
    ASSERT_FALSE(sdk.sdkConfig.ToponAppKey.empty());
    sdk.AppInfoLog();
    EXPECT_EQ(log.Count("ToponAppKey:***"), 1);
    EXPECT_EQ(log.Count(sdk.sdkConfig.ToponAppKey), 0);
    EXPECT_EQ(log.Count("ToponAppId:" + sdk.sdkConfig.ToponAppId), 1);
    EXPECT_EQ(log.Count("是否开启广告功能：True"), 1);
}
