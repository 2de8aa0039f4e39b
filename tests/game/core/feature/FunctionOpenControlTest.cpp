/*
 * Checks how FunctionOpenControl decides whether a feature is open, from its table row, the
 * player's stage, the eCPM band and, for the surprise packet, the cloud table. The fixture writes
 * into the singletons that the control reads and then calls its getters. Rows gather in the
 * control's dictionary, where a later row for a known id changes nothing until the dictionary is
 * cleared.
 */
#include "game/core/feature/FunctionOpenControl.h"

#include "game/bridge/CloudConfigData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/core/GameDataManager.h"
#include "tests/support/EngineTest.h"

namespace {

class FunctionOpenControlTest : public EngineTest {
protected:
    /// Sets the product configuration's eCPM and the one that the SDK cache holds.
    void Ecpm(double configured, double cached) {
        GameDataManager::Instance().mirvoConfig.ecpm = configured;
        // Edits a copy and stores it back, so the other cached SDK fields keep their values.
        SdkDataSet data = SdkLocalCacal::Instance().GetSdkData();
        data.ecpm = cached;
        SdkLocalCacal::Instance().SetSdkData(data);
    }

    void Row(int id, int is_unlock, int unlock_level, std::string band, int is_switch = 0) {
        FunctionrData table;
        table.data.FunctionConfig.push_back({id, "", is_unlock, unlock_level, std::move(band), 0, is_switch});
        control.SetFunctionData(table);
    }

    FunctionOpenControl& control = FunctionOpenControl::Instance();
    int& stage = GameDataManager::Instance().Userdata.stage_num;
};

} // namespace

TEST_F(FunctionOpenControlTest, AFeatureOpensWithItsFlagAndLevel) {
    Row(105, 1, 5, "");
    Row(101, 0, 0, "");
    // The unlock level is inclusive: level 5 is shut at stage 4 and open at 5. Id 101 stays shut
    // because its flag is 0, whatever its level; 102 has no row.
    const struct {
        int id;
        int stage;
        bool open;
    } cases[] = {{105, 4, false}, {105, 5, true}, {105, 9, true}, {101, 9, false}, {102, 9, false}};
    for (const auto& c : cases) {
        stage = c.stage;
        EXPECT_EQ(control.GetFurnctionOpen(c.id), c.open) << c.id << " at stage " << c.stage;
    }
    EXPECT_TRUE(control.GetAutoDrawStage());
    EXPECT_FALSE(control.GetLevelRewardStage());
}

TEST_F(FunctionOpenControlTest, TheBandHoldsFromItsLowBoundUpToItsHighOne) {
    // A configured 0 lets the cached value count, while a configured 30 beats the cached 80. A
    // cached -1 passes [0,10) but not [5,10), just as 0 would. An empty band sets no limit.
    const struct {
        std::string band;
        double configured;
        double cached;
        bool holds;
    } cases[] = {
        {"[10,50)", 0, 10, true}, {"[10,50)", 0, 50, false}, {"[10,50)", 0, 9.99, false}, {"[10,50)", 30, 80, true},
        {"[0,10)", 0, -1, true},  {"[5,10)", 0, -1, false},  {"(10,50]", 0, 49.5, true},  {"", 0, -1, true},
    };
    for (const auto& c : cases) {
        Ecpm(c.configured, c.cached);
        EXPECT_EQ(control.GetEcpmAreaStage(c.band), c.holds) << c.band << " " << c.configured << " " << c.cached;
    }
}

TEST_F(FunctionOpenControlTest, AMalformedBandClosesTheFeatureAndIsLogged) {
    stage = 10;
    Ecpm(0, 20);
    for (const std::string band : {"[", "[10)", "[10,20,30)", "[a,50)", "[10,)", "[ ,5)"}) {
        // Without this the previous round's row for 104 would still decide.
        control.FunctionrParamDic.clear();
        Row(104, 1, 0, band);
        EXPECT_FALSE(control.GetDayTaskStage()) << band;
        EXPECT_EQ(log.TakeErrors("cannot be read"), 1) << band;
    }
}

TEST_F(FunctionOpenControlTest, TheFirstRowOfAnIdDecides) {
    Row(104, 1, 0, "", 0);
    Row(104, 0, 0, "", 1);
    EXPECT_TRUE(control.GetDayTaskStage());
    EXPECT_TRUE(control.GetTaskStage());
    EXPECT_EQ(control.GetFunctionOpenInfo(104)->is_switch, 0);
    EXPECT_FALSE(control.GetFunctionOpenInfo(103));
}

TEST_F(FunctionOpenControlTest, TheSurprisePacketIsDueFromItsCloudStage) {
    const struct {
        int cloud;
        int stage;
        bool due;
    } cases[] = {{0, 5, false}, {6, 5, false}, {6, 6, true}, {-1, 9, false}};
    for (const auto& c : cases) {
        // The cloud value of ad position 601 comes from the cached table, as the ads read it.
        auto cloud = std::make_shared<CloudConfigData>();
        // The row for 602 comes first, so a lookup that ignored the position would read 99 and
        // find stage 6 not due.
        cloud->data.CloudConfig = {{.cloud_interval = 99, .cloud_position = 602, .is_default = 1},
                                   {.cloud_interval = c.cloud, .cloud_position = 601, .is_default = 1}};
        GameDataManager::Instance().configDic["CloudConfig"] = cloud;
        stage = c.stage;
        EXPECT_EQ(control.GetSurprisedOpenStage(), c.due) << c.cloud << " at stage " << c.stage;
    }
}
