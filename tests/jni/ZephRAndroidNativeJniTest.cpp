#include "game/bridge/OrvaneMainThreadTask.h"
#include "game/bridge/SdkEventHelper.h"
#include "game/bridge/ZephRAndroidNative.h"
#include "tests/jni/JvmTest.h"

#include <optional>
#include <thread>

namespace {

using RiskControllerSdk::ZephRAndroidNative;

class ZephRAndroidNativeJniTest : public JvmTest {
protected:
    /// The test SDK's mode lives as long as the machine, so each test starts from the answering one.
    void SetUp() override {
        JvmTest::SetUp();
        SetMode("ok");
    }

    void SetMode(const std::string& mode) {
        java.CallStatic(java.FindClass("com.sdk.tavrel.VqdApi"), "setMode", JavaType::Void, {mode});
    }

    /// Starts the bridge and delivers its answer.
    std::optional<bool> Initialise() {
        std::optional<bool> answer;
        SdkEventHelper::Instance().Init([&answer](bool isDone) { answer = isDone; });
        JoinAnswers();
        RunFrames(1);
        return answer;
    }
};

TEST_F(ZephRAndroidNativeJniTest, TheInitAnswerFromAJavaThreadArrivesOnTheMainThreadOnce) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> answeredOn;
    std::optional<bool> answer;
    ZephRAndroidNative::Instance().InitEnvirment([&](bool isDone) {
        answer = isDone;
        answeredOn = std::this_thread::get_id();
    });
    JoinAnswers();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(OrvaneMainThreadTask::Instance().PendingCount(), 1u);
    RunFrames(1);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(answeredOn, mainThread);
    EXPECT_EQ(log.Count("onInitSuccess"), 1);
    EXPECT_EQ(log.Count("InitSucready st=***"), 1);
    EXPECT_EQ(log.Count("secret-session"), 0);

    // A second start is ignored and never answers.
    bool isAnsweredAgain = false;
    ZephRAndroidNative::Instance().InitEnvirment([&](bool) { isAnsweredAgain = true; });
    JoinAnswers();
    RunFrames(3);
    EXPECT_FALSE(isAnsweredAgain);
    EXPECT_EQ(log.Count("InitSdkStart"), 2);
}

TEST_F(ZephRAndroidNativeJniTest, AStartThatThrowsInJavaIsLoggedAndAnsweredFalse) {
    SetMode("throw");
    EXPECT_EQ(Initialise(), false);
    EXPECT_EQ(log.TakeErrors("initSdk :"), 1);
    EXPECT_EQ(log.Count("the SDK refuses to start"), 1);
    EXPECT_EQ(log.Count("onInitFail0"), 1);
    EXPECT_EQ(log.Count("InitFail0"), 2);
}

TEST_F(ZephRAndroidNativeJniTest, TwoAuthenticationAnswersArriveInConsecutiveFrames) {
    ASSERT_EQ(Initialise(), true);
    std::vector<std::pair<bool, int>> answers;
    SdkEventHelper::Instance().AuthenticationIdentification(
        [&answers](bool isDone, int code) { answers.emplace_back(isDone, code); });
    RunFrames(1); // The request itself goes through the queue first.
    JoinAnswers();
    RunFrames(1);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 18}}));
    RunFrames(1);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 18}, {false, -1}}));
}

TEST_F(ZephRAndroidNativeJniTest, TheUserIsReadWithItsTokenKeptOutOfTheLog) {
    ASSERT_EQ(Initialise(), true);
    const std::optional<SdkUserData> user = ZephRAndroidNative::Instance().GetUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->useDays, 4);
    EXPECT_TRUE(user->userId);
    EXPECT_EQ(user->token, "user-secret");
    EXPECT_EQ(log.Count("user-secret"), 0);

    SetMode("throw");
    EXPECT_FALSE(ZephRAndroidNative::Instance().GetUser());
    EXPECT_EQ(log.TakeErrors("getUser :"), 1);
}

TEST_F(ZephRAndroidNativeJniTest, TheWechatLoginAndTheAccountRemovalAnswerThroughTheirOwnInterfaces) {
    ASSERT_EQ(Initialise(), true);
    ZephRAndroidNative& bridge = ZephRAndroidNative::Instance();
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& mode) {
        SetMode(mode);
        // Each answer is awaited before the next call, so that they arrive in a known order.
        bridge.WChatLogin([&answers](bool isDone) { answers.push_back(isDone ? "wx ok" : "wx fail"); });
        JoinAnswers();
        bridge.CancelAccountShow([&answers](bool isDone) { answers.push_back(isDone ? "cancel ok" : "cancel fail"); });
        JoinAnswers();
        RunFrames(2);
    };
    ask("ok");
    ask("refuse");
    EXPECT_EQ(answers, (std::vector<std::string>{"wx ok", "cancel ok", "wx fail", "cancel fail"}));
    EXPECT_EQ(log.Count("wxononSuccess"), 2);
    EXPECT_EQ(log.Count("wxonFail"), 2);
    EXPECT_EQ(log.Count("setWxLogin-2"), 1);

    // A call that throws in Java is logged and answers nothing.
    ask("throw");
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_EQ(log.TakeErrors("setWxLogin :"), 1);
    EXPECT_EQ(log.TakeErrors("cancelAccountShow :"), 1);
    EXPECT_EQ(log.Count("the messenger is not installed"), 1);
}

TEST_F(ZephRAndroidNativeJniTest, TheAgreementPagesAreOpenedByType) {
    ASSERT_EQ(Initialise(), true);
    const JavaClass api = java.FindClass("com.sdk.tavrel.VqdApi");
    SdkEventHelper::Instance().OpenPrivacyProtocol();
    EXPECT_EQ(java.CallStatic(api, "lastAgreement", JavaType::Int).AsInt(), 1);
    SdkEventHelper::Instance().OpenUserProtocol();
    EXPECT_EQ(java.CallStatic(api, "lastAgreement", JavaType::Int).AsInt(), 2);
}

} // namespace
