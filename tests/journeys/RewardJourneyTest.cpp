#include "tests/journeys/RewardJourney.h"

#include "engine/base/Format.h"
#include "sandbox/backend/Economy.h"

#include <gmock/gmock.h>

namespace {

/// A claim that a rewarded ad backs, reached from the board by taps on these buttons in turn; the last one
/// starts the ad. The backend books it under `reason`. Gold shows from stage 5, when the gold feature opens.
struct AdClaim {
    std::string name;
    int64_t stage;
    std::vector<std::string> taps;
    std::string reason;
};

const AdClaim redBag{"RedBag", 3, {"costoms", "Open_btn"}, "red bag"};
const AdClaim surprise{"SurpriseRedPacket", 5, {"Open_btn"}, "surprise red packet"};
const AdClaim dailyRedPacket{"DailyRedPacket", 3, {"btn_DayRewad"}, "daily red packet"};
// The page's hidden row template also holds a claim button, so the tap names the first row of the list.
const AdClaim levelReward{
    "LevelReward", 3, {"btn_Level", "parent/levelRewadItem/btn_GetRewad", "btn_reward"}, "level task 1"};
const AdClaim advancedChest{"AdvancedChest", 3, {"btn_DayBox", "higherBoxDraw_btn"}, "daily chest"};

constexpr int64_t goldOpensAt = 5;

std::string NameOf(const testing::TestParamInfo<AdClaim>& info) {
    return info.param.name;
}

class RewardJourneyTest : public RewardJourney {
protected:
    /// Starts the game at the claim's stage and taps the way to its ad.
    void ReachTheAd(const AdClaim& claim, std::string settings = "") {
        StartAt(claim.stage, 0, 0, std::move(settings));
        WaitUntilPlaying();
        for (const std::string& button : claim.taps) {
            TapWhenReady(button);
            Run("wait 1");
        }
    }

    /// The entries since `from` that the backend booked under the reason.
    std::vector<SandboxEntry> BookedFor(size_t from, const std::string& reason) {
        std::vector<SandboxEntry> booked;
        for (const SandboxEntry& entry : EntriesSince(from))
            if (entry.reason == reason)
                booked.push_back(entry);
        return booked;
    }

    /// Expects the reward pop-up to show what was booked, claims it, and expects the balances on top to be the
    /// ledger's.
    void ExpectThePopUpShows(const std::vector<SandboxEntry>& booked, bool isGoldOpen) {
        ASSERT_TRUE(IsOpen("AcquirePanel")) << "the reward pop-up opens";
        const int64_t cash = Sum(booked, "cash"), gold = Sum(booked, "gold");
        EXPECT_GT(cash + gold, 0) << "the claim pays something";
        if (cash)
            EXPECT_EQ(TextOf("Red_txt"), "+" + YuanText(cash));
        else
            EXPECT_FALSE(IsShown("Red_txt"));
        if (gold && isGoldOpen)
            EXPECT_EQ(TextOf("Gold_txt"), "+" + std::to_string(gold));
        else
            EXPECT_FALSE(IsShown("Gold_txt")) << "gold shows only once its feature is open";
        TapWhenReady("ShowGet_btn");
        Run("wait 3");
        ExpectTheBalancesOnTop();
    }

    /// The bar on top writes the cash with two decimals.
    void ExpectTheBalancesOnTop() {
        const std::vector<SandboxEntry> all = Entries();
        EXPECT_EQ(TextOf("btn_TopRed/Txt_Money"), ToFixed(ToYuan(Sum(all, "cash")), 2) + "元");
        if (const std::optional<std::string> gold = TextOf("btn_TopDraw/Txt_Gold")) {
            EXPECT_EQ(*gold, std::to_string(Sum(all, "gold")));
        }
    }
};

class PaidClaimTest : public RewardJourneyTest, public testing::WithParamInterface<AdClaim> {};

} // namespace

// The red bag, the surprise and the daily red packet each end in the reward pop-up once the ad has been
// watched to its end.
TEST_P(PaidClaimTest, AWatchedAdPaysWhatTheBackendBookedAndThePopUpShowsIt) {
    const AdClaim& claim = GetParam();
    ReachTheAd(claim);
    const size_t before = Entries().size();
    WatchTheAd();
    Run("wait 1");
    const std::vector<SandboxEntry> booked = BookedFor(before, claim.reason);
    ASSERT_FALSE(booked.empty()) << "the backend booked the claim";
    ExpectThePopUpShows(booked, claim.stage >= goldOpensAt);
    Run("quit");
}

INSTANTIATE_TEST_SUITE_P(Claims, PaidClaimTest, testing::Values(redBag, surprise, dailyRedPacket), NameOf);

// An ad closed before its reward is verified, or one that does not load, pays nothing and shows no reward.
class UnpaidClaimTest : public RewardJourneyTest, public testing::WithParamInterface<std::tuple<AdClaim, bool>> {};

TEST_P(UnpaidClaimTest, AnAdNotWatchedToItsEndPaysNothing) {
    const auto& [claim, loads] = GetParam();
    ReachTheAd(claim, loads ? "" : noFill);
    const size_t before = Entries().size();
    if (loads)
        CloseTheAdEarly();
    else
        Run("wait 5");
    EXPECT_FALSE(Find("SandboxRewardedAd"));
    Run("wait 2");
    EXPECT_THAT(BookedFor(before, claim.reason), testing::IsEmpty());
    EXPECT_FALSE(IsOpen("AcquirePanel"));
    EXPECT_FALSE(IsOpen("LuckyLotteryPanel"));
    Run("quit");
}

INSTANTIATE_TEST_SUITE_P(Claims, UnpaidClaimTest,
                         testing::Combine(testing::Values(redBag, surprise, dailyRedPacket, levelReward, advancedChest),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<AdClaim, bool>>& info) {
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) ? "ClosedEarly" : "NotLoaded");
                         });

TEST_F(RewardJourneyTest, ALevelRewardPaysItsTaskAndThePageShowsTheCollectedCash) {
    ReachTheAd(levelReward);
    const size_t before = Entries().size();
    WatchTheAd();
    Run("wait 2");
    const std::vector<SandboxEntry> booked = BookedFor(before, levelReward.reason);
    ASSERT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0].pot, "level_rewards");
    ASSERT_TRUE(IsOpen("RewardLevelsPanel")) << "the page stays open under the claim";
    EXPECT_EQ(TextOf("banner/curMoney"), "￥" + std::to_string(booked[0].amount / 1000));
    EXPECT_EQ(TextOf("levelRewadItem/btn_GetRewad/Txt_btn"), "已领取") << "the claimed row is claimed";
    Run("quit");
}

// Both chests pay the prizes that the chest-opening screen lists.
TEST_F(RewardJourneyTest, BothChestsPayThePrizesTheyShow) {
    StartAt(3);
    WaitUntilPlaying();
    TapWhenReady("btn_DayBox");
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced chest" : "normal chest");
        const size_t before = Entries().size();
        TapWhenReady(advanced ? "higherBoxDraw_btn" : "normalBoxDraw_btn");
        if (advanced)
            WatchTheAd();
        Run("wait 6");
        const std::vector<SandboxEntry> booked = BookedFor(before, "daily chest");
        ASSERT_FALSE(booked.empty());
        ASSERT_TRUE(IsOpen("LuckyLotteryPanel"));
        std::vector<std::string> shown;
        std::vector<testing::Matcher<std::string>> paid;
        paid.reserve(booked.size());
        const Json dump = Run("dump");
        for (const Json& object : dump.Find("objects")->AsArray())
            if (const Json* text = object.Find("text");
                text && object.Find("path")->AsString().find("LuckyLotteryPanel/") != std::string::npos &&
                object.Find("path")->AsString().ends_with("Txt_Count"))
                shown.push_back(text->AsString());
        for (const SandboxEntry& entry : booked)
            paid.push_back(
                testing::HasSubstr(entry.pot == "cash" ? YuanText(entry.amount) : std::to_string(entry.amount)));
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(paid));
        TapAt(375, 1450);
        Run("wait 2");
        EXPECT_FALSE(IsOpen("LuckyLotteryPanel"));
    }
    const std::vector<SandboxEntry> all = Entries();
    EXPECT_EQ(TextOf("coins/remainMoneySum"), ToFixed(static_cast<double>(Sum(all, "chest_coins")) / 100, 3));
    Run("quit");
}
