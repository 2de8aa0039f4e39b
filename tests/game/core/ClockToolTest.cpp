#include "game/core/ClockTool.h"

#include "tests/support/EngineTest.h"

namespace {

/// Starts each test with no clock set, as the clocks outlive the engine that a test makes.
struct ClockToolTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        ClockTool::clockDic.clear();
    }
};

const ClockInfo& Advise() {
    return ClockTool::clockDic.at(ClockType::advise);
}

} // namespace

TEST_F(ClockToolTest, AClockNeverSetReadsZeroWithoutALog) {
    EXPECT_EQ(ClockTool::RequireClockTime(ClockType::advise), 0);
    EXPECT_EQ(log.Count("计时器类型"), 0);
}

TEST_F(ClockToolTest, OneSecondRunsDownInSixStepsBecauseOfSinglePrecision) {
    ClockTool::ClockTime(ClockType::advise, 1);
    EXPECT_EQ(log.Count("计时器类型：advisemaxTime:1"), 1);
    EXPECT_TRUE(Advise().isExecute);
    EXPECT_EQ(Advise().remainTime, 1);

    engine.RunFor(1.1);
    EXPECT_GT(ClockTool::RequireClockTime(ClockType::advise), 0) << "five steps of 0.2 leave a tiny rest";
    EXPECT_LT(Advise().remainTime, 1e-6);
    EXPECT_TRUE(Advise().isExecute);

    engine.RunFor(0.3);
    EXPECT_EQ(ClockTool::RequireClockTime(ClockType::advise), 0);
    EXPECT_FALSE(Advise().isExecute);
    EXPECT_EQ(log.Count("计时器类型：adviseremainTime:0"), 1);
}

TEST_F(ClockToolTest, ReArmingARunningClockRestartsItFromTheNewTime) {
    ClockTool::ClockTime(ClockType::advise, 1);
    engine.RunFor(0.5);
    ClockTool::ClockTime(ClockType::advise, 2);
    EXPECT_EQ(Advise().remainTime, 2);
    engine.RunFor(0.5);
    // Two steps of the new countdown only: the old one no longer counts.
    EXPECT_NEAR(Advise().remainTime, 1.6, 1e-5);
    EXPECT_EQ(Advise().maxTime, 2);
}
