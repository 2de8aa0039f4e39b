/*
 * Tests the path of an ad request from AdPlayManger or LoadAD to a FakeAdService and back to the
 * caller's callbacks. The AdPlayTest fixture installs an ad table and attaches the fake, which
 * answers loads and shows by itself; a test then sends the click, verification and dismissal
 * events. Events are raised on the Java thread, so a test runs some frames before it checks their
 * effect. Outcome counts what each request was told, which shows whether an event reached the
 * right request and how often.
 */
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/LoadAD.h"
#include "game/core/ClockTool.h"
#include "tests/game/bridge/AdPlacements.h"
#include "tests/game/bridge/FakeAdService.h"
#include "tests/support/EngineTest.h"

namespace {

/// What one request's callbacks were told.
struct Outcome {
    int success = 0, fail = 0, click = 0, close = 0, show = 0;
    // Compares all five counters, so an expected value such as {.fail = 1} also demands that the
    // other four are 0.
    bool operator==(const Outcome&) const = default;
};

// Lets GoogleTest print a failed comparison as named counters.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "success " << o.success << " fail " << o.fail << " click " << o.click << " close " << o.close
               << " show " << o.show;
}

/// Stands for a screen that asked for a rewarded ad and may have closed before the reward arrives.
class RewardScreen final : public LogicObject {
public:
    Outcome outcome;

    void Ask(int id) {
        // Strong makes each callback keep the screen alive. A plain lambda would hold a bare
        // `this`, which dangles once the test lets go of the screen.
        AdPlayManger::Instance().LoadAndShow(id, Strong([this] { ++outcome.success; }),
                                             Strong([this] { ++outcome.fail; }), Strong([this] { ++outcome.click; }),
                                             Strong([this] { ++outcome.close; }), Strong([this] { ++outcome.show; }));
    }
};

class AdPlayTest : public EngineTest {
protected:
    explicit AdPlayTest(const AssetTexts& assets = {}) : EngineTest(assets) {
        // The clocks outlive the engine that a test makes.
        ClockTool::clockDic.clear();
        // The ad_type picks the service's methods: "0" splash, "1" rewarded, "2" feed, "3"
        // interstitial. Row 102 carries two ids, and with is_default at 1 the one in
        // change_mPlacementId is used.
        UseAdPlacements({
            {.ad_config_id = 1, .mPlacementId = "splash-1", .ad_type = "0"},
            {.ad_config_id = 101, .mPlacementId = "reward-101", .ad_type = "1"},
            {.is_default = 1,
             .ad_config_id = 102,
             .mPlacementId = "unused",
             .change_mPlacementId = "reward-102",
             .ad_type = "1"},
            {.ad_config_id = 202, .mPlacementId = "feed-202", .ad_type = "2"},
            {.ad_config_id = 301, .mPlacementId = "inter-301", .ad_type = "3"},
        });
    }

    std::shared_ptr<RewardScreen> Ask(int id) {
        auto screen = std::make_shared<RewardScreen>();
        screen->Ask(id);
        // Gives the load, its answer, the show and `onAdShow` time to pass between the threads. An
        // ad that loads and is not refused is therefore already shown when this returns.
        RunFrames(4);
        return screen;
    }

    // `load` is the index of the load in the order in which the service got them, from 0. The
    // frames grow with the number of events: two events run four frames.
    void Send(size_t load, std::initializer_list<const char*> events) {
        for (const char* event : events)
            service->Send(load, event);
        RunFrames(static_cast<int>(events.size()) + 2);
    }

    // Initialised after the EngineTest base and before the constructor body, so the fake is
    // registered before a test asks for an ad.
    std::shared_ptr<FakeAdService> service = FakeAdService::Attach();
};

TEST_F(AdPlayTest, TheRowGivesThePlacementIdAndNoRowGivesNone) {
    AdPlayManger& ads = AdPlayManger::Instance();
    EXPECT_EQ(ads.GetAdConfigInfoId(101), "reward-101");
    EXPECT_EQ(ads.GetAdConfigInfoId(102), "reward-102");
    EXPECT_EQ(ads.GetAdConfigInfoId(999), std::nullopt);
    ads.LoadAndShow(999, [] { FAIL() << "an unknown ad answered"; });
    RunFrames(3);
    EXPECT_TRUE(service->Calls().empty());
}

TEST_F(AdPlayTest, ARewardPaysOnceOnlyAfterVerificationAndAfterItsScreenHasGone) {
    struct Case {
        std::string name;
        std::vector<const char*> events;
        Outcome outcome;
    };
    // Each ad has been shown before the events are sent, hence show = 1 throughout. Repeated
    // verifications and dismissals count once, and a verification after the dismissal still pays.
    // Without a verification there is a close but no success, and after a failed show the
    // dismissal is not reported as a close.
    const std::vector<Case> cases = {
        {"completed",
         {"onAdClicked", "onRewardVerify", "onRewardVerify", "onAdDismiss", "onAdDismiss"},
         {.success = 1, .click = 1, .close = 1, .show = 1}},
        {"verified after the close", {"onAdDismiss", "onRewardVerify"}, {.success = 1, .close = 1, .show = 1}},
        {"closed early", {"onAdDismiss"}, {.close = 1, .show = 1}},
        {"failed to show", {"onAdShowFail", "onAdDismiss"}, {.fail = 1, .show = 1}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        std::shared_ptr<RewardScreen> screen = Ask(101);
        const std::weak_ptr<RewardScreen> watch = screen;
        // This raw pointer stays good because the callbacks hold the screen; if they did not, the
        // ASSERT below would leave the test before the pointer is read.
        const Outcome* outcome = &screen->outcome;
        screen.reset(); // the screen has closed; the callbacks keep it
        ASSERT_FALSE(watch.expired());
        // Each case asks for one ad, so the index of the case is also the index of its load.
        for (const char* event : cases[index].events)
            service->Send(index, event);
        RunFrames(static_cast<int>(cases[index].events.size()) + 2);
        EXPECT_EQ(*outcome, cases[index].outcome) << cases[index].name;
    }
}

TEST_F(AdPlayTest, AVerificationOfAnAdThatWasNotShownPaysNothing) {
    service->isNoFill = true;
    const auto screen = Ask(101);
    // The fake has already answered with `onAdLoadFail`, so the timeout is a second failure of the
    // same request and must not be counted again.
    Send(0, {"onRewardVerify", "onAdLoadTimeout"});
    EXPECT_EQ(screen->outcome, Outcome{.fail = 1});
    EXPECT_EQ(service->Calls(), std::vector<std::string>{"loadRewardAd reward-101"});
}

TEST_F(AdPlayTest, TwoAdsInFlightGetOnlyTheirOwnEvents) {
    // The first two requests share the id reward-101, so just their listeners tell them apart. The
    // second is verified, and the first, closed without a verification, must not be paid for it.
    const auto first = Ask(101);
    const auto second = Ask(101);
    const auto third = Ask(102);
    ASSERT_EQ(service->Loads().size(), 3u);
    Send(1, {"onRewardVerify", "onAdDismiss"});
    service->Send(2, "onRewardVerify", "reward-101"); // an event of another ad, sent to this one's listener
    Send(0, {"onAdDismiss"});
    EXPECT_EQ(first->outcome, (Outcome{.close = 1, .show = 1}));
    EXPECT_EQ(second->outcome, (Outcome{.success = 1, .close = 1, .show = 1}));
    EXPECT_EQ(third->outcome, Outcome{.show = 1});
    EXPECT_EQ(log.Count("to the listener of ad reward-102"), 1);
}

TEST_F(AdPlayTest, ARefusedShowFailsOnlyTheRequestThatAskedForIt) {
    const auto waiting = Ask(102);
    // Set after the first ad has been shown, so the fake throws just for the second show. That
    // failure must not reach the request that is still open.
    service->isRefusingShows = true;
    const auto refused = Ask(101);
    EXPECT_EQ(refused->outcome, Outcome{.fail = 1});
    EXPECT_EQ(waiting->outcome, Outcome{.show = 1});
    EXPECT_EQ(log.TakeErrors("the ad cannot be shown now"), 1);
}

class AdSwitchOffTest : public AdPlayTest {
protected:
    AdSwitchOffTest() : AdPlayTest({{"builtin/SdkConfig.json", R"({"AdEnable": false})"}}) {}
};

TEST_F(AdSwitchOffTest, WithTheSwitchOffEveryLoadFailsAtOnceWithoutTheService) {
    int fails = 0;
    AdPlayManger::Instance().LoadAndShow(
        101, [] { FAIL() << "paid with ads switched off"; }, [&fails] { ++fails; });
    // Checked before a frame has run, so the failure came from within the call. The check after
    // the frames shows that it does not come a second time.
    EXPECT_EQ(fails, 1);
    RunFrames(3);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(service->Calls().empty());
}

TEST_F(AdPlayTest, EachKindLoadsAndShowsThroughItsOwnMethods) {
    // Each Ask finishes its load and its show before the next one starts, so the calls are
    // recorded in pairs.
    Ask(1);
    Ask(301);
    Ask(202);
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{
                                    "loadSplashAd splash-1", "showSplashAd splash-1", "loadInterstitialAd inter-301",
                                    "showInterstitialAd inter-301", "loadFeedAd feed-202", "showFeedAd feed-202"}));
}

TEST_F(AdPlayTest, ARewardedShowArmsTheAdviseClock) {
    // The fixture has cleared the clocks, so this starts from 0. The interstitial leaves it there;
    // the rewarded ad sets it.
    EXPECT_EQ(ClockTool::RequireClockTime(ClockType::advise), 0);
    Ask(301);
    EXPECT_EQ(ClockTool::RequireClockTime(ClockType::advise), 0);
    Ask(101);
    EXPECT_GT(ClockTool::RequireClockTime(ClockType::advise), 0);
}

TEST_F(AdPlayTest, AFeedAdPreloadsThenShowsWithTheShowsCallbacksAndCloses) {
    AdPlayManger& ads = AdPlayManger::Instance();
    int loaded = 0, shown = 0;
    // Nothing is loaded yet, so this show does nothing: its callback never runs and the service
    // gets no call. The same happens to the third show, after the ad has been closed, which is why
    // `shown` ends at 1 after three attempts.
    ads.ShowAd(202, 0, {}, [&shown] { ++shown; });
    ads.LoadAd(202, [&loaded] { ++loaded; });
    RunFrames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(service->Calls(), std::vector<std::string>{"loadFeedAd feed-202"});
    ads.ShowAd(202, 0, {}, [&shown] { ++shown; });
    RunFrames(3);
    EXPECT_EQ(shown, 1);
    ads.CloseReedAd(202);
    ads.ShowAd(202, 0, {}, [&shown] { ++shown; });
    RunFrames(3);
    EXPECT_EQ(service->Calls(),
              (std::vector<std::string>{"loadFeedAd feed-202", "showFeedAd feed-202", "removeFeedAd feed-202"}));
    EXPECT_EQ(shown, 1);
}

TEST_F(AdPlayTest, TheLoaderTracksEachEventAndShowsWhenToldTo) {
    int loaded = 0, verified = 0;
    // The last argument makes the loader show the ad once it has loaded, so showRewardAd is called
    // although the test never asks for it separately. The flag bIsShow is true from the show until
    // the dismissal.
    LoadAD::LoadGromoreAd(
        "lottery", "reward-9", "1", {}, {}, {}, {}, {}, [&loaded] { ++loaded; }, [&verified] { ++verified; }, {}, {},
        true);
    RunFrames(4);
    EXPECT_TRUE(LoadAD::bIsShow);
    service->Send(0, "onRewardVerify");
    service->Send(0, "onAdDismiss");
    RunFrames(4);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(verified, 1);
    EXPECT_FALSE(LoadAD::bIsShow);
    EXPECT_EQ(log.Count("LoadAd:+ Adid:reward-9nType:1Reason:lottery"), 1);
    EXPECT_EQ(log.Count("ShowAd:+ Adid:reward-9nType:1Reason:lottery"), 1);
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"loadRewardAd reward-9", "showRewardAd reward-9"}));
}

} // namespace
