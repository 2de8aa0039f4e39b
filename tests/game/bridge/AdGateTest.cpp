/*
 * Tests the gate that decides how often an ad may play: a counter kept in Preferences under a key
 * is compared with an interval that the CloudConfig table gives for a position and an eCPM band. A
 * test first puts its rows into GameDataManager's cache, then calls AdPlayManger and reads the
 * result from the callbacks, the stored counter, the cool-down flag or the log. The last two tests
 * use the same table in another way, with the interval standing for a stage number. All this state
 * lives in shared singletons, so the order of the calls within a test matters.
 */
#include "engine/storage/Preferences.h"
#include "game/bridge/AdPlayManger.h"
#include "game/bridge/CloudConfigData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "tests/support/EngineTest.h"

namespace {

struct Row {
    int position, interval;
    std::string band;
    int isDefault = 0;
    int cd = 0;
};

class AdGateTest : public EngineTest {
protected:
    // Replaces the whole table, so rows of an earlier call are gone. The order of the rows is
    // kept, and the lookups for interval and cool-down depend on it.
    static void SetRows(const std::vector<Row>& rows) {
        auto table = std::make_shared<CloudConfigData>();
        for (const Row& row : rows)
            table->data.CloudConfig.push_back({.cloud_interval = row.interval,
                                               .cloud_position = row.position,
                                               .cd_times = row.cd,
                                               .ecpm_area = row.band,
                                               .is_default = row.isDefault});
        GameDataManager::Instance().configDic["CloudConfig"] = table;
    }

    // Reads the data set, changes the eCPM and stores it again, so the other fields go back as
    // they were read.
    static void SetSdkEcpm(double ecpm) {
        SdkDataSet data = SdkLocalCacal::Instance().GetSdkData();
        data.ecpm = ecpm;
        SdkLocalCacal::Instance().SetSdkData(data);
    }

    /// Runs the gate once: true when it let the ad through; fails the test when it ran both actions or none.
    static bool Pass(const std::string& key, int position) {
        int fails = 0, successes = 0;
        // The lambdas refer to local counters, so the gate has to run them before it returns; the
        // check below relies on that too.
        AdPlayManger::Instance().SetAdIsPlay(
            key, position, [&fails] { ++fails; }, [&successes] { ++successes; });
        EXPECT_EQ(fails + successes, 1) << key;
        return successes == 1;
    }

    // The fallback of -1 tells a counter that was never written from a stored one.
    static int Counter(const std::string& key) { return Preferences::Get().GetInt(key, -1); }
};

// The second row is both a band and a default. With just the first two rows, an eCPM of 60 lies in
// neither band and falls back to this row's interval of 3.
const std::vector<Row> position101 = {{101, 5, "[0,10)"}, {101, 3, "[10,50)", 1}, {101, 7, "", 1}};

TEST_F(AdGateTest, TheIntervalIsTheFirstRowWhoseBandHoldsElseTheLastDefault) {
    struct Case {
        std::vector<Row> rows;
        double sdkEcpm, productEcpm;
        int interval;
    };
    const std::vector<Case> cases = {
        {position101, 20, 0, 3},
        {position101, 60, 0, 7},
        {{position101[0], position101[1]}, 60, 0, 3},
        {position101, -1, 0, 5},                           // no eCPM yet counts as 0
        {position101, 5, 20, 3},                           // the product's eCPM wins when above 0
        {{position101[0]}, 60, 0, 0},                      // no default row
        {{{101, 9, "[0,10]x"}, {101, 4, "", 1}}, 5, 0, 4}, // an unreadable band holds for nothing
        {{{102, 9, ""}}, 5, 0, 0},                         // another position's rows
    };
    for (const Case& c : cases) {
        SetRows(c.rows);
        SetSdkEcpm(c.sdkEcpm);
        // Both eCPM sources are set for each case, so nothing carries over from the case before.
        // With 5 from the SDK and 20 from the product, 20 decides: it lies in [10,50) and gives 3.
        GameDataManager::Instance().mirvoConfig.ecpm = c.productEcpm;
        EXPECT_EQ(AdPlayManger::Instance().GetAdData(101), c.interval) << "eCPM " << c.sdkEcpm;
    }
    EXPECT_EQ(log.TakeErrors("cannot be read"), 1);
}

TEST_F(AdGateTest, WithoutTheTableEveryIntervalAndCoolDownIsZeroAndEveryGateFails) {
    AdPlayManger& ads = AdPlayManger::Instance();
    EXPECT_EQ(ads.GetAdData(101), 0);
    EXPECT_EQ(ads.GetAdCdTime(201), 0);
    EXPECT_FALSE(Pass("Stage_OverCount", 101));
    // An interval of 0 runs the fail action and writes no counter, so this is the fallback and not
    // a stored count.
    EXPECT_EQ(Counter("Stage_OverCount"), -1);
    EXPECT_FALSE(ads.GetAdIsPlayCount("RedpacketAd", 501));
}

TEST_F(AdGateTest, TheCoolDownIsThatOfThePositionsFirstRow) {
    // Here the order of the rows decides, not the band or the default mark: 201 takes 9999 from
    // its first row although its default row says 5. Position 401 has no row and gives 0.
    SetRows({{201, 1, "[0,1)", 0, 9999}, {201, 1, "", 1, 5}, {301, 1, "", 1, 30}});
    EXPECT_EQ(AdPlayManger::Instance().GetAdCdTime(201), 9999);
    EXPECT_EQ(AdPlayManger::Instance().GetAdCdTime(301), 30);
    EXPECT_EQ(AdPlayManger::Instance().GetAdCdTime(401), 0);
}

TEST_F(AdGateTest, EveryNthRequestPassesAndResetsTheCounter) {
    SetRows({{101, 3, ""}, {102, 1, ""}});
    struct Step {
        std::string key;
        int position;
        bool passes;
        int counterAfter;
    };
    // A missing counter counts as 1. With an interval of 3 the first two requests fail and store 2
    // and 3; the third finds 3, passes and sets the counter back to 1. An interval of 1 therefore
    // passes at once, and a position without rows fails without writing a counter.
    const std::vector<Step> steps = {
        {"Stage_OverCount", 101, false, 2}, {"Stage_OverCount", 101, false, 3}, {"Stage_OverCount", 101, true, 1},
        {"Stage_OverCount", 101, false, 2}, {"CostomsRedOver", 102, true, 1},   {"CostomsRedOver", 102, true, 1},
        {"NoRows", 103, false, -1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Pass(step.key, step.position), step.passes) << step.key;
        EXPECT_EQ(Counter(step.key), step.counterAfter) << step.key;
    }
}

TEST_F(AdGateTest, AGateWithoutASuccessActionFailsAndKeepsItsCount) {
    // With an interval of 1 a request would normally pass at once, so the missing success action
    // alone causes the failure. Neither the counter nor the cool-down is touched.
    SetRows({{101, 1, ""}});
    int fails = 0;
    AdPlayManger::Instance().SetAdIsPlay(
        "Stage_OverCount", 101, [&fails] { ++fails; }, nullptr);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(Counter("Stage_OverCount"), -1);
    EXPECT_FALSE(AdPlayManger::Instance().bIsInterstitialCd);
}

TEST_F(AdGateTest, OneGatesCoolDownHoldsBackTheOthersButNotAPositionWithoutOne) {
    SetRows({{305, 1, "", 1, 30}, {306, 2, "", 1, 30}, {307, 1, "", 1, 0}});
    EXPECT_FALSE(Pass("LotteryCount", 306));
    EXPECT_TRUE(Pass("DayBoxCount", 305));
    EXPECT_TRUE(AdPlayManger::Instance().bIsInterstitialCd);
    // The counter already equals the interval of 2, so it is the cool-down started by position 305
    // that refuses this request. The counter stays at 2, which lets the first request after the
    // cool-down pass.
    EXPECT_FALSE(Pass("LotteryCount", 306));
    EXPECT_EQ(Counter("LotteryCount"), 2);
    EXPECT_TRUE(Pass("NoCoolDown", 307));

    // The cool-down of 30 seconds still holds after 29.5 and has ended after 30.5.
    engine.RunFor(29.5);
    EXPECT_FALSE(Pass("LotteryCount", 306));
    EXPECT_EQ(Counter("LotteryCount"), 2);
    engine.RunFor(1);
    EXPECT_FALSE(AdPlayManger::Instance().bIsInterstitialCd);
    EXPECT_TRUE(Pass("LotteryCount", 306));
    EXPECT_EQ(Counter("LotteryCount"), 1);
    EXPECT_EQ(log.Count("pos:306LotteryCountcd:30"), 1);
}

TEST_F(AdGateTest, TheCountCheckComparesTheCounterWithTheIntervalAndChangesNothing) {
    SetRows({{501, 3, ""}, {502, 0, ""}});
    AdPlayManger& ads = AdPlayManger::Instance();
    ads.SetAdData("RedpacketAd", 3);
    ads.SetAdData("CostomsRedAd", 3);
    // The check holds when the counter reaches the interval: 3 against 3 passes and 2 against 3
    // does not. An interval of 0 refuses even a counter of 3.
    EXPECT_TRUE(ads.GetAdIsPlayCount("RedpacketAd", 501));
    EXPECT_FALSE(ads.GetAdIsPlayCount("CostomsRedAd", 502));
    ads.SetAdData("RedpacketAd", 2);
    EXPECT_FALSE(ads.GetAdIsPlayCount("RedpacketAd", 501));
    EXPECT_EQ(Counter("RedpacketAd"), 2);
    // The logged values run together without separators: position 501, the key, 3 and 3 for
    // counter and interval, then the cool-down flag.
    EXPECT_EQ(log.Count("pos + AdName + nCount + nAdCount + bIsInterstitialCd:501RedpacketAd33False"), 1);
}

TEST_F(AdGateTest, TheSurprisePacketOpensAtTheLevelOfPosition601) {
    SetRows({{601, 4, ""}});
    for (const auto& [stage, expected] : std::vector<std::pair<int, bool>>{{3, false}, {4, true}}) {
        GameDataManager::Instance().Userdata.stage_num = stage;
        EXPECT_EQ(FunctionOpenControl::Instance().GetSurprisedOpenStage(), expected) << stage;
    }
}

TEST_F(AdGateTest, TheInterstitialStageCheckMatchesPositions401And403) {
    SetRows({{401, 4, ""}, {403, 9, ""}});
    // Stage 5 lies between the two intervals and is refused, so the check asks for an equal stage,
    // not for a minimum as position 601 does.
    for (const auto& [stage, expected] : std::vector<std::pair<int, bool>>{{4, true}, {9, true}, {5, false}}) {
        GameDataManager::Instance().Userdata.stage_num = stage;
        EXPECT_EQ(AdPlayManger::Instance().GetInterstitialAdPlayInfo(), expected) << stage;
    }
}

} // namespace
