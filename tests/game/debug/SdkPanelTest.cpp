/*
 * Presses the buttons of the SDK debug panel and checks which bridge operations reach a fake of
 * the Java SDK. A press runs the panel's handler, the bridge calls a method defined on the fake,
 * the fake records it, and some answers come back later through a callback. Tests that need the
 * bridge press "init" first. Reading the recorded calls also empties the list, so each check sees
 * what happened since the last read.
 */
#include "engine/java/InProcessJava.h"
#include "engine/ui/Button.h"
#include "game/bridge/SecretMask.h"
#include "game/debug/test.h"
#include "tests/game/bridge/SdkDouble.h"
#include "tests/support/EngineTest.h"

#include <mutex>

namespace {

/// The risk-control SDK's entry class as the panel reaches it: it records the calls it gets, answers the start
/// and the real-name view on the Java thread, and gives a user with a secret token.
class FakeRiskSdk final : public SdkDouble {
public:
    // Read when the authentication view is requested, so a test sets it before pressing the
    // button.
    int authenticationCode = 0;

    FakeRiskSdk() {
        for (const char* name : {"initRisk", "aboutUsViewShow", "feedbackViewShow", "setAntiAddictionView",
                                 "setTrackZT", "setWxLogin", "cancelAccountShow"})
            Define(name, [this, name](const JavaArguments&) { return Record(name); });
        // Joins both arguments with a bar, so two empty strings are recorded as "setTrackSS |" and
        // stay distinct from a missing call.
        Define("setTrackSS", [this](const JavaArguments& arguments) {
            return Record("setTrackSS " + arguments.at(0).AsString() + "|" + arguments.at(1).AsString());
        });
        // Argument 1 is the callback object. The answer is handed to Later, so the call itself
        // returns without waiting for it.
        Define("initSdk", [this](const JavaArguments& arguments) {
            Later(arguments.at(1), "onInitSuccess", {"ready"});
            return Record("initSdk");
        });
        Define("setAuthenticationView", [this](const JavaArguments& arguments) {
            Later(arguments.at(1), "AuthenticationSuccess", {static_cast<int32_t>(authenticationCode)});
            return Record("setAuthenticationView");
        });
        Define("getUser", [this](const JavaArguments&) {
            Record("getUser");
            return JavaValue(R"({"useDays":12,"userId":true,"token":"tok-secret-42"})");
        });
    }

    static std::shared_ptr<FakeRiskSdk> Attach() {
        RegisterActivity(JavaInterop::Get().NewJsonObject());
        return SdkDouble::Attach<FakeRiskSdk>();
    }

    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex);
        // Takes the recorded calls and leaves an empty list behind in one step under the lock, so
        // no call is lost or reported twice.
        return std::exchange(calls, {});
    }

private:
    JavaValue Record(std::string call) {
        const std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        return {};
    }

    std::mutex mutex;
    std::vector<std::string> calls;
};

// The component's attributes name the buttons they bind to. Both btn_intitSDK and tbn_initrisk
// name "risk", so a single press there runs two handlers.
constexpr std::string_view panelMarkup = R"(
<Node name="panel">
  <Button name="init"/> <Button name="risk"/> <Button name="about"/> <Button name="feedback"/>
  <Button name="auth"/> <Button name="emptyTrack"/> <Button name="track"/> <Button name="wx"/>
  <Button name="cancel"/> <Button name="user"/> <Button name="addiction"/> <Button name="authAuto"/>
  <test btn_intit="init" btn_intitSDK="risk" tbn_aboutUsViewShow="about" tbn_feedbackViewShow="feedback"
        tbn_initrisk="risk" tbn_setAuthenticationView="auth" tbn_setsetTrackSS="emptyTrack" tbn_setTrackSSST="track"
        tbn_wxlogin="wx" tbn_canalaccount="cancel" tbn_cgetuser="user" tbn_fangchenmi="addiction"
        tbn_shimiing="authAuto"/>
</Node>)";

class SdkPanelTest : public EngineTest {
protected:
    void Press(std::string_view name) {
        panel->Find(name)->GetComponent<Button>()->Press();
        RunFrames(2);
    }

    // Declared before the panel, hence attached before the panel is built.
    std::shared_ptr<FakeRiskSdk> sdk = FakeRiskSdk::Attach();
    Ref<SceneObject> panel = Build(panelMarkup);
};

TEST_F(SdkPanelTest, EachButtonReachesItsBridgeOperation) {
    Press("init");
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"initSdk"}));
    EXPECT_EQ(log.Count("InitSucready"), 1);

    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
        {"risk", {"initRisk", "initRisk"}}, // the SDK button and the risk button share the operation
        {"about", {"aboutUsViewShow"}},
        {"feedback", {"feedbackViewShow"}},
        {"emptyTrack", {"setTrackSS |"}},
        {"track", {"setTrackZT"}},
        {"wx", {"setWxLogin"}},
        {"cancel", {"cancelAccountShow"}},
        {"addiction", {"setAntiAddictionView"}},
        {"authAuto", {"setAuthenticationView"}},
    };
    for (const auto& [button, calls] : cases) {
        Press(button);
        EXPECT_EQ(sdk->Calls(), calls) << button;
    }
}

TEST_F(SdkPanelTest, TheUserIsLoggedWithItsTokenHidden) {
    Press("init");
    // Drops the recorded initSdk call, which would otherwise show up in the next comparison.
    sdk->Calls();
    Press("user");
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"getUser"}));
    // The bridge logs the answer and the panel each field, both with the token hidden.
    EXPECT_EQ(log.Count("tok-secret-42"), 0);
    EXPECT_EQ(log.Count(SecretMask::hidden), 2);
    // The 12 is the useDays value: one line comes from the whole answer and one from the panel's
    // own field.
    EXPECT_EQ(log.Count("12"), 2);
}

TEST_F(SdkPanelTest, AuthenticationWithCodeZeroOpensTheAntiAddictionViewAFrameAfterTheAnswer) {
    Press("init");
    sdk->Calls();
    struct Case {
        int code;
        std::vector<std::string> calls;
    };
    // Code 0 leads on to the anti-addiction view, while 3 ends after the authentication view. The
    // success line is therefore expected once for both rounds.
    for (const Case& each :
         {Case{0, {"setAuthenticationView", "setAntiAddictionView"}}, Case{3, {"setAuthenticationView"}}}) {
        sdk->authenticationCode = each.code;
        Press("auth");
        // The follow-up view opens a frame after the answer, so the frames that Press runs may not
        // be enough.
        RunFrames(2);
        EXPECT_EQ(sdk->Calls(), each.calls) << each.code;
    }
    EXPECT_EQ(log.Count("True实名结果"), 1);
}

// "init" is not pressed here, so the bridge is not ready: nothing reaches the fake, and the three
// presses leave at least three log lines.
TEST_F(SdkPanelTest, WithoutTheBridgeTheButtonsOnlyLogTheBridgesOwnLines) {
    Press("about");
    Press("user");
    Press("auth");
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_GE(log.Count("needs the risk-control bridge"), 3);
}

} // namespace
