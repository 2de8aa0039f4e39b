/*
 * Starts the game with a scripted login outcome and checks what the player then sees. Two
 * parameterized suites share one pattern: the outcome's name goes through OutcomeSettings into
 * Launch, commands tap through the screens, and the texts and tappable objects are compared with
 * the parameter. The first suite expects a failure to stop at a dialog, the second expects the
 * game to reach a board either way and then relaunches to see whether the result lasted.
 */
#include "tests/journeys/JourneyFixture.h"

namespace {

struct LoginFailure {
    std::string outcome;
    std::string dialog;
    /// Whether confirming the dialog ends the game.
    bool quits = false;
};

class LoginFailureJourneyTest : public JourneyTest, public testing::WithParamInterface<LoginFailure> {};

// Pastes both arguments into the JSON unescaped, so neither may hold a quote or a backslash:
// "login" and "net_error" give {"sandbox":{"login":"net_error"}}.
std::string OutcomeSettings(std::string_view key, std::string_view value) {
    return R"({"sandbox":{")" + std::string(key) + R"(":")" + std::string(value) + R"("}})";
}

} // namespace

TEST_P(LoginFailureJourneyTest, ShowsItsDialogAndGoesNoFurther) {
    const LoginFailure& failure = GetParam();
    Launch("main", OutcomeSettings("login", failure.outcome));
    ASSERT_TRUE(WaitUntilTappable("Begin_btn")) << "the login failure's dialog";
    EXPECT_EQ(TextOf("Txt_Tips"), failure.dialog);
    // An empty board proves something only after a level has had time to start.
    Run("wait 5");
    EXPECT_TRUE(Tiles().empty()) << "no level starts";
    // Tests only that the text exists, not what it says.
    EXPECT_TRUE(TextOf("Login_txt")) << "the loading screen stays";

    Run("tap Begin_btn");
    EXPECT_EQ(Game().GetEngine().IsQuitting(), failure.quits);
    if (!failure.quits) {
        // A second dialog stacked under the first would still offer this button after the wait.
        Run("wait 1");
        EXPECT_FALSE(CanTap("Begin_btn")) << "one dialog, closed by its button";
    }
    Run("quit");
}

// The outcome doubles as the test's name, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, LoginFailureJourneyTest,
                         testing::Values(LoginFailure{"net_error", "当前网络错误，请稍后重试"},
                                         LoginFailure{"forbidden", "当前用户已被禁止，请联系客服!", true},
                                         LoginFailure{"device_forbidden", "当前设备已被禁止，请联系客服!"},
                                         LoginFailure{"too_young", "当前用户未成年已被防沉迷，请联系客服！", true},
                                         LoginFailure{"init_fail", "当前网络错误，请检查网络后重试"}),
                         [](const testing::TestParamInfo<LoginFailure>& info) { return info.param.outcome; });

namespace {

struct WechatLogin {
    std::string outcome;
    bool isLoggedIn = false;
};

class WechatLoginJourneyTest : public JourneyTest, public testing::WithParamInterface<WechatLogin> {};

} // namespace

TEST_P(WechatLoginJourneyTest, OnlyASuccessfulLoginOnTheLoadingScreenHidesItsGroupForGood) {
    const WechatLogin& login = GetParam();
    Launch("main", OutcomeSettings("wechat", login.outcome));
    // The group is offered while the start-up road runs, under the real-name check of a fresh player.
    ASSERT_TRUE(WaitUntilTappable("btn_SandboxConfirm"));
    Run("tap btn_SandboxConfirm");
    Run("tap toggle");
    Run("tap wchatBtn");
    // Only the "ok" outcome brings up a second confirmation, under the same button name as the
    // real-name check.
    if (login.isLoggedIn) {
        ASSERT_TRUE(CanTap("btn_SandboxConfirm")) << "the messenger's authorisation";
        Run("tap btn_SandboxConfirm");
    }
    Run("wait 0.2");
    if (login.isLoggedIn) {
        EXPECT_FALSE(CanTap("wchatBtn"));
    } else {
        EXPECT_EQ(TextOf("message"), "登录失败，请重新尝试");
        // The toast may lie over the button for a moment, so the group is looked for, not tapped.
        EXPECT_TRUE(IsShown("wchatBtn")) << "a failed login does not count: the group stays";
    }

    ASSERT_EQ(WaitForBoard(60).size(), 64) << "either way the game goes on";
    Relaunch();
    Run("wait 0.2");
    // The expectation is inverted: "ok" requires the button to be out of reach, "fail" requires it
    // to be tappable.
    EXPECT_EQ(CanTap("wchatBtn"), !login.isLoggedIn) << "the next launch offers the login again only after a failure";
    Run("quit");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WechatLoginJourneyTest,
                         testing::Values(WechatLogin{"ok", true}, WechatLogin{"fail", false}),
                         [](const testing::TestParamInfo<WechatLogin>& info) { return info.param.outcome; });
