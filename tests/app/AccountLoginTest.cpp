#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "framework/core/StateMachine.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/AdData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/ZephRState.h"
#include "game/core/launch/LoginState.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "sandbox/SandboxBackend.h"
#include "sandbox/sdk/SandboxAccountSdk.h"
#include "tests/framework/ui/ScreenTest.h"

#include <fstream>

namespace {

struct LoginCase {
    std::string outcome;
    ESdkLoginCode code;
    /// The dialog's text; empty when the login completes.
    std::string dialog;
};

/// The game's login chain against the sandbox's account SDK, entered through the risk-control state.
class AccountLoginTest : public ScreenTest<>, public testing::WithParamInterface<LoginCase> {
protected:
    AccountLoginTest() {
        backend.Start(folder / "sandbox", Clock::Get());
        sdk = SandboxAccountSdk::Register(backend, folder / "sandbox", {.login = GetParam().outcome});
    }

    ~AccountLoginTest() override {
        sdk->Detach();
        backend.Stop();
    }

    /// Enters the state and notes every code that reaches it.
    void Enter() {
        StateMachine::InitState<ZephRState>();
        const Action<ESdkLoginCode> toState = SdkMain::Instance().loginResult;
        SdkMain::Instance().loginResult = [this, toState](ESdkLoginCode code) {
            codes.push_back(code);
            toState(code);
        };
        RunFrames(30);
    }

    /// Presses the button of that name on a sandbox card; false when no card shows it.
    bool Press(std::string_view name) {
        for (const Ref<Button>& button : Scene::Get().FindAll<Button>())
            if (button->Object().name == name && button->Object().ActiveInHierarchy()) {
                button->Press();
                RunFrames(30);
                return true;
            }
        return false;
    }

    SandboxBackend backend;
    std::shared_ptr<SandboxAccountSdk> sdk;
    std::vector<ESdkLoginCode> codes;
};

} // namespace

TEST_P(AccountLoginTest, EachOutcomeReachesTheStateOnceWithItsCode) {
    const LoginCase& login = GetParam();
    Enter();
    // The sandbox asks a fresh account for the (simulated) real-name check before the login goes on.
    const bool asked = Press("btn_SandboxConfirm");
    EXPECT_EQ(asked, login.outcome == "ok" || login.outcome == "too_young");
    RunFrames(30);
    EXPECT_THAT(codes, testing::ElementsAre(login.code));
    // A completed login moves on to the table downloads; any other outcome stays in the risk-control state.
    EXPECT_EQ(StateMachine::Instance().CurrentState()->GetStateId(),
              login.code == ESdkLoginCode::LoginComplate ? LoginState::stateId : ZephRState::stateId);

    const auto dialog = GameUIManager::Instance().GetUI<BreakOffPanelScreen>();
    if (login.dialog.empty()) {
        EXPECT_FALSE(dialog);
        return;
    }
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->View<BreakOffPanelCtrl>()->Txt_Tips->text, login.dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AccountLoginTest,
    testing::Values(LoginCase{"ok", ESdkLoginCode::LoginComplate, ""},
                    LoginCase{"net_error", ESdkLoginCode::LoginFail, "当前网络错误，请稍后重试"},
                    LoginCase{"forbidden", ESdkLoginCode::Forbidden, "当前用户已被禁止，请联系客服!"},
                    LoginCase{"device_forbidden", ESdkLoginCode::DeviceForbidden, "当前设备已被禁止，请联系客服!"},
                    LoginCase{"too_young", ESdkLoginCode::TooYoung, "当前用户未成年已被防沉迷，请联系客服！"},
                    LoginCase{"init_fail", ESdkLoginCode::InitFail, "当前网络错误，请检查网络后重试"}),
    [](const testing::TestParamInfo<LoginCase>& info) { return info.param.outcome; });

class AccountLoginCompleteTest : public AccountLoginTest {};

TEST_P(AccountLoginCompleteTest, ACompleteLoginFillsTheCacheTracksTheFirstVisitOnceAndLearnsTheEcpm) {
    Enter();
    ASSERT_TRUE(Press("btn_SandboxConfirm"));
    ASSERT_THAT(codes, testing::ElementsAre(ESdkLoginCode::LoginComplate));
    const SdkDataSet record = SdkLocalCacal::Instance().GetSdkData();
    EXPECT_EQ(record.id, "1000001");
    EXPECT_TRUE(record.real_name_authenticated);
    EXPECT_TRUE(record.whether_asult);
    EXPECT_EQ(record.ecpm, 30);
    EXPECT_EQ(SdkLocalCacal::Instance().GetAnyData<AdData>(ADHandler::ADTAB).nLoginType, 1);

    // A second login asks for nothing more and tracks the first visit no second time.
    const auto again = std::make_shared<ZephRState>();
    SdkMain::Instance().ZephRLogin([this, again](ESdkLoginCode code) {
        codes.push_back(code);
        again->OnZephRLogin(code);
    });
    RunFrames(30);
    EXPECT_FALSE(Press("btn_SandboxConfirm"));
    EXPECT_THAT(codes, testing::ElementsAre(ESdkLoginCode::LoginComplate, ESdkLoginCode::LoginComplate));
    std::ifstream analytics(folder / "sandbox/analytics.jsonl");
    std::string text((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"event":"user_first_visitor_login","properties":{"user_first_visitor_login":0}})"
                    "\n");
}

INSTANTIATE_TEST_SUITE_P(Ok, AccountLoginCompleteTest,
                         testing::Values(LoginCase{"ok", ESdkLoginCode::LoginComplate, ""}));
