#include "tests/journeys/RewardJourney.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

/// A player past the first lucky draw, the automatic withdrawal and the gold feature, with this stage's
/// surprise red packet taken, so that no pop-up covers the board at the start.
class WithdrawalJourneyTest : public RewardJourney {
protected:
    static constexpr int64_t stage = 10;

    void Start(int64_t cash, int64_t gold) {
        hasTakenTheSurprise = true;
        StartAt(stage, cash, gold);
        WaitUntilPlaying();
    }

    std::vector<SandboxWithdrawal> Withdrawals() { return Game().Sandbox()->Withdrawals(uid); }

    /// Confirms the simulated WeChat sign-in when it is asked for.
    void SignInWhenAsked() {
        if (Find("SandboxWechatAuth")) {
            Run("tap SandboxWechatAuth/btn_SandboxConfirm");
            Run("wait 1.5");
        }
    }

    /// Ticks the agreement on the WeChat authorisation page and signs in from it; the page closes once the
    /// sign-in has succeeded.
    void SignInOnTheAuthorisationPage() {
        TapWhenReady("WeChatPanel/toggle");
        TapWhenReady("WeChatPanel/Down_btn");
        Run("wait 1");
        SignInWhenAsked();
        EXPECT_FALSE(IsOpen("WeChatPanel")) << "the page closes after the sign-in";
    }

    /// Opens a normal chest, whose prizes refresh the player record when they close, and closes the chest
    /// page. The refresh at launch looks at the features with the record from before it, so only a later one
    /// asks about the automatic withdrawal.
    void RefreshThePlayerRecordByAChest() {
        TapWhenReady("btn_DayBox");
        TapWhenReady("normalBoxDraw_btn");
        Run("wait 6");
        ASSERT_TRUE(IsOpen("LuckyLotteryPanel"));
        TapAt(375, 1450);
        Run("wait 2");
        TapWhenReady("closePanel_btn");
        Run("wait 2");
    }
};

} // namespace

// The wheel stops with the drawn field under its pointer, at the top, and a WeChat transfer pays that field's
// amount.
TEST_F(WithdrawalJourneyTest, TheWheelStopsOnThePrizeItPays) {
    // This seed draws the 50 yuan transfer.
    seed = 1;
    Start(0, 0);
    TapWhenReady("btn_Red");
    Run("wait 1");
    ASSERT_TRUE(IsOpen("LotteryPanel"));
    TapWhenReady("LotteryPanel/Lottery_btn");
    Run("wait 0.5");
    if (Find("SandboxRewardedAd"))
        WatchTheAd();
    SignInWhenAsked();
    // The light marks the field the wheel has come to rest on; the prize follows a second later.
    ASSERT_TRUE(WaitFor([this] { return Find("lightPos/LotteryLight").has_value(); }, 15)) << "the wheel stops";
    std::optional<Json> top;
    const Json dump = Run("dump");
    for (const Json& object : dump.Find("objects")->AsArray()) {
        const std::string& path = object.Find("path")->AsString();
        const Json* rect = object.Find("rect");
        if (!rect || path.find("RollPanel/field") == std::string::npos || path.ends_with("/amount") ||
            !path.ends_with("/txt"))
            continue;
        const auto centreY = [](const Json& r) { return r.AsArray()[1].AsDouble() + r.AsArray()[3].AsDouble() / 2; };
        if (!top || centreY(*rect) < centreY(*top->Find("rect")))
            top = object;
    }
    ASSERT_TRUE(top) << "the wheel shows its fields";
    const std::string field = top->Find("path")->AsString();
    const std::string fieldName = field.substr(0, field.rfind('/'));
    const std::optional<std::string> amount = TextOf(fieldName.substr(fieldName.rfind('/') + 1) + "/amount");
    Run("wait 3");
    EXPECT_FALSE(IsOpen("LotteryPanel")) << "the wheel closes after its prize";
    const std::vector<SandboxWithdrawal> paid = Withdrawals();
    if (!amount) {
        EXPECT_THAT(paid, testing::IsEmpty()) << fieldName << " is not a transfer";
        return;
    }
    ASSERT_EQ(paid.size(), 1u) << fieldName << " shows a transfer of " << *amount;
    EXPECT_EQ(paid[0].type, "luck_withdraw");
    EXPECT_EQ(YuanText(paid[0].paid) + "元", *amount) << "the transfer pays the amount that stopped at the top";
    EXPECT_TRUE(IsOpen("WithDrawScedPanel")) << "the success pop-up follows the transfer";
    Run("quit");
}

// The withdraw-progress widget of the task screen offers the automatic withdrawal once it is due; a watched ad
// sends it, and the backend pays the tier from the balance.
TEST_F(WithdrawalJourneyTest, TheAutomaticWithdrawalPaysItsTierFromTheBalance) {
    Start(350, 0);
    RefreshThePlayerRecordByAChest();
    const int64_t cash = Sum(Entries(), "cash");
    TapWhenReady("btn_Task");
    Run("wait 1");
    // Nothing fills the widget, so its label stays the template's; its button works all the same.
    TapWhenReady("Withdraw_btn");
    Run("wait 1");
    if (IsOpen("WeChatPanel"))
        SignInOnTheAuthorisationPage();
    WatchTheAd();
    Run("wait 2");
    const std::vector<SandboxWithdrawal> paid = Withdrawals();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].type, "auto_withdraw");
    EXPECT_EQ(paid[0].paid, 300) << "the first automatic tier";
    EXPECT_EQ(Sum(Entries(), "cash"), cash - paid[0].paid) << "the transfer is taken from the balance";
    EXPECT_TRUE(IsOpen("WithDrawScedPanel")) << "the success pop-up follows the transfer";
    Run("quit");
}

// The gold page values the ingots at the rate of the player's stage; its withdrawal, after the WeChat sign-in
// and a watched ad, exchanges the ingots that the rate row asks for.
TEST_F(WithdrawalJourneyTest, TheGoldWithdrawalExchangesTheIngotsItShows) {
    Start(0, 1234);
    Run("open GoldPanelScreen");
    Run("wait 1.5");
    EXPECT_EQ(TextOf("GoldCount_txt"), "1234");
    EXPECT_EQ(TextOf("Money_txt"), "1.54元") << "1234 ingots at 800 to the yuan, floored to the cent";
    TapWhenReady("WithDraw_btn");
    Run("wait 1");
    if (IsOpen("WeChatPanel")) {
        SignInOnTheAuthorisationPage();
        TapWhenReady("WithDraw_btn");
        Run("wait 1");
    }
    WatchTheAd();
    Run("wait 2");
    const std::vector<SandboxWithdrawal> paid = Withdrawals();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].type, "golden");
    EXPECT_EQ(paid[0].paid, 250) << "200 ingots at 800 to the yuan";
    EXPECT_EQ(Sum(Entries(), "gold"), 1234 - 200);
    Run("quit");
}
