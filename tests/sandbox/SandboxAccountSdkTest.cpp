/*
 * Drives the account SDK through its Java interface, as the game does. Attach registers an SDK
 * with chosen outcomes on the fixture's backend and fetches the Java entry object, so it has to
 * run before Ask or Withdraw. Ask then passes a recording answer object, and the tests compare the
 * calls it heard, written as the method name followed by the arguments. The account passes from
 * one SDK instance to the next through account.json in the data folder. The last test works on the
 * analytics file alone, without Java.
 */
#include "sandbox/sdk/SandboxAccountSdk.h"

#include "engine/java/InProcessJava.h"
#include "tests/sandbox/BackendFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

/// The game's side of an answer interface: it notes each call with its arguments as text.
class Recorder final : public JavaProxyHandler {
public:
    // Turns a call into one line, so that onFail with the integer 2 reads "onFail 2". Objects are
    // written by their own toString; whatever is neither an object nor an integer is read as a
    // string.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        std::string call(method);
        for (const JavaValue& argument : arguments)
            call += " " + (argument.Type() == JavaType::Object
                               ? JavaInterop::Get().Call(argument.AsObject(), "toString", JavaType::String).AsString()
                           : argument.Type() == JavaType::Int ? std::to_string(argument.AsInt())
                                                              : argument.AsString());
        // Taken after the text is built, so that the toString call into Java runs without the
        // mutex held.
        const std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        return {};
    }

    // Gives a copy made under the lock, which the test can read while further calls come in.
    std::vector<std::string> Calls() const {
        const std::lock_guard lock(mutex);
        return calls;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> calls;
};

class SandboxAccountSdkTest : public BackendFixture {
protected:
    /// The account, as an earlier run of the SDK left it.
    void Keep(bool wechatBound) {
        std::filesystem::create_directories(folder / "data");
        // Opening the stream empties the file, so a second Keep replaces the first account. The
        // stream is a temporary and closes at the end of the statement, which makes the file
        // complete before a following Attach.
        std::ofstream(folder / "data/account.json")
            << R"({"uid":1000001,"authenticated":true,"wechat_bound":)" << (wechatBound ? "true" : "false") << "}";
    }

    // May be called repeatedly in one test to change the outcomes. The entry object is fetched
    // again after each registration instead of being kept from the SDK before.
    void Attach(SandboxSdkOutcomes outcomes = {}) {
        sdk = SandboxAccountSdk::Register(backend, folder / "data", std::move(outcomes));
        entry = java.CallStatic(java.FindClass("com.sdk.tavrel.VqdApi"), "getInstance", JavaType::Object).AsObject();
    }

    /// Calls the SDK with a fresh answer object last and gives what that heard once the Java thread is idle.
    std::vector<std::string> Ask(std::string_view method, JavaArguments arguments = {}) {
        // A new recorder for each question keeps late or earlier answers to other questions out of
        // the result.
        const auto recorder = std::make_shared<Recorder>();
        arguments.emplace_back(java.Proxy("com.sdk.tavrel.callback.Answer", recorder));
        java.Call(entry, method, JavaType::Void, arguments);
        java.Settle(5);
        return recorder->Calls();
    }

    // Sends the request as one JSON string for account 1000001, the one that Keep writes. The uid
    // travels as text and the withdrawal's id as a number.
    std::vector<std::string> Withdraw(int withdrawId) {
        return Ask(
            "vchatWithdrawal",
            {Json(Json::Object{{"uid", "1000001"}, {"withdraw_id", withdrawId}, {"withdraw_type", "read_packet"}})
                 .ToString()});
    }

    // Declared before sdk and entry and thus destroyed after them: both are released while the
    // Java side still exists.
    InProcessJava java;
    std::shared_ptr<SandboxAccountSdk> sdk;
    JavaObject entry;
};

} // namespace

TEST_F(SandboxAccountSdkTest, AWithdrawalNeedsWeChatAndIsSettledOnlyWhenDue) {
    Keep(false);
    Attach();
    LogIn();
    // Five passed stages are enough for withdrawal 1, which is paid below, but not for withdrawal
    // 2, which is answered with 409.
    for (int stage = 1; stage <= 5; ++stage)
        ASSERT_EQ(PassStage().httpStatus, 200);
    EXPECT_THAT(Withdraw(1), testing::ElementsAre(testing::StartsWith("onFail 401")));
    EXPECT_TRUE(backend.Withdrawals(uid).empty());

    // Plays a restart of the SDK: the old instance is let go before the file is rewritten, and the
    // new one starts from an account with WeChat bound.
    sdk.reset();
    Keep(true);
    Attach();
    EXPECT_THAT(Withdraw(2), testing::ElementsAre(testing::StartsWith("onFail 409")));
    const auto settled = Withdraw(1);
    ASSERT_THAT(settled, testing::ElementsAre(testing::StartsWith("onSuccess")));
    // Recorder puts one space after the method name, so what follows the first space is the whole
    // JSON argument, even if it contains spaces itself.
    const Json info = Json::Parse(settled[0].substr(settled[0].find(' ') + 1));
    // The answer gives the amount as 0.3 where the backend records 300 paid, a ratio of 1 to 1000.
    EXPECT_EQ(info["change_amount"].AsString(), "0.3");
    EXPECT_EQ(info["task_type"].AsString(), "read_packet");
    EXPECT_EQ(info["first_redeem"].AsString(), "1");
    ASSERT_EQ(backend.Withdrawals(uid).size(), 1u);
    EXPECT_EQ(backend.Withdrawals(uid)[0].paid, 300);
    const auto logs = Post("/api/v1/wechat_user/withdraw_logs", Json::Object{{"uid", "1000001"}});
    ASSERT_EQ(logs.body["data"].AsArray().size(), 1u);

    // Paid once: asking again is refused, as is a request of another account or one that cannot be read.
    EXPECT_THAT(Withdraw(1), testing::ElementsAre(testing::StartsWith("onFail 409")));
    EXPECT_THAT(Ask("vchatWithdrawal", {R"({"uid":"1000002","withdraw_id":1,"withdraw_type":"read_packet"})"}),
                testing::ElementsAre(testing::StartsWith("onFail 401")));
    EXPECT_THAT(Ask("vchatWithdrawal", {"{not json"}), testing::ElementsAre(testing::StartsWith("onFail 400")));
    // A detached SDK still answers, with 503, so the game is not left waiting. The count below
    // shows that none of the refused requests added a withdrawal.
    sdk->Detach();
    EXPECT_THAT(Withdraw(1), testing::ElementsAre(testing::StartsWith("onFail 503")));
    EXPECT_EQ(backend.Withdrawals(uid).size(), 1u);
}

TEST_F(SandboxAccountSdkTest, TheLoginFollowsTheSettingsOutcome) {
    const std::pair<std::string, std::string> cases[] = {
        {"net_error", "onFail 0"}, {"forbidden", "onFail 2"}, {"device_forbidden", "onFail 3"}};
    for (const auto& [outcome, heard] : cases) {
        // Each outcome gets its own registration, and the streamed outcome name tells which round
        // failed.
        Attach({.login = outcome});
        EXPECT_THAT(Ask("touristLogin"), testing::ElementsAre(heard)) << outcome;
        EXPECT_EQ(java.Call(entry, "getAdSceneIdEcpm", JavaType::Double).AsDouble(), -1) << outcome;
    }
    Attach({.login = "init_fail"});
    // The empty value fills the parameter that initSdk takes before the answer object, which Ask
    // appends as the last argument.
    EXPECT_THAT(Ask("initSdk", {JavaValue()}), testing::ElementsAre("onInitFail 1"));
    // A failed WeChat login answers at once, with no card to confirm, and binds nothing.
    Attach({.wechat = "fail"});
    EXPECT_THAT(Ask("setWxLogin", {JavaValue()}), testing::ElementsAre("onFail 1"));
    EXPECT_FALSE(sdk->CurrentAccount().wechatBound);

    // With this outcome the login itself succeeds. The age shows afterwards, in the record's false
    // flag and in the forced-offline answer to antiAddiction.
    Attach({.login = "too_young", .ecpm = 12.5});
    const auto login = Ask("touristLogin");
    ASSERT_THAT(login, testing::ElementsAre(testing::StartsWith("onSuccess")));
    const Json record = Json::Parse(login[0].substr(login[0].find(' ') + 1));
    EXPECT_EQ(record["id"].AsString(), "1000001");
    EXPECT_FALSE(record["whether_asult"].AsBool());
    EXPECT_EQ(record["headimgurl"].AsString(), "");
    EXPECT_THAT(Ask("antiAddiction"), testing::ElementsAre("AntiAddictionForcedOffline"));
    EXPECT_EQ(java.Call(entry, "getAdSceneIdEcpm", JavaType::Double).AsDouble(), 12.5);
}

TEST_F(SandboxAccountSdkTest, EventsGoToTheAnalyticsFileOneLineEach) {
    Attach();
    const JavaObject properties = java.NewJsonObject();
    java.Call(properties, "put", JavaType::Object, {"level", 3});
    java.Call(entry, "SSTrack", JavaType::Void, {"level_start", properties});
    java.Call(entry, "SSTrack", JavaType::Void, {"app_open"});
    // Properties that cannot be parsed do not lose the event: it is written with empty properties,
    // like the event sent without any, and one line in the log tells of it.
    java.Call(entry, "setTrackSS", JavaType::Void, {"red_pack_get", "not json"});
    // Read with no Settle before it, so the test also relies on each line being in the file when
    // its call returns.
    std::ifstream file(folder / "data/analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre(R"({"event":"level_start","properties":{"level":3}})",
                                            R"({"event":"app_open","properties":{}})",
                                            R"({"event":"red_pack_get","properties":{}})"));
    EXPECT_EQ(log.Count("not a JSON object"), 1);
}

TEST(SandboxAnalytics, TheFileStaysWithinItsBound) {
    TemporaryFolder folder;
    SandboxAnalytics analytics(folder.Path(), 200);
    // A line here takes 47 or 48 bytes with its line break, so at most four fit into 200 bytes.
    // The 40 events come to about 1900 bytes, which forces the file to be rolled over to ".old"
    // many times.
    for (int i = 0; i < 40; ++i)
        analytics.Track("level_end", R"({"level":)" + std::to_string(i) + "}");
    EXPECT_LE(std::filesystem::file_size(analytics.Path()), 200u);
    EXPECT_LE(std::filesystem::file_size(analytics.Path() + ".old"), 200u);
    // The newest event is the last line of the current file.
    std::ifstream file(analytics.Path());
    std::string line, last;
    while (std::getline(file, line))
        last = line;
    EXPECT_EQ(last, R"({"event":"level_end","properties":{"level":39}})");
}
