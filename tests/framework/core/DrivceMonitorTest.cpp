#include "framework/core/DrivceMonitor.h"

#include "engine/net/Reachability.h"
#include "engine/scene/Time.h"
#include "framework/core/EventManager.h"
#include "tests/support/EngineTest.h"

#include <cmath>

namespace {

using DrivceMonitorTest = EngineTest;

} // namespace

TEST_F(DrivceMonitorTest, AveragesTheFrameRateOverHalfSecondWindows) {
    DrivceMonitor& monitor = DrivceMonitor::Instance();
    RunFrames(31);
    EXPECT_NEAR(monitor.fps, 60, 0.01);
    EXPECT_EQ(monitor.batteryLevel, 1);

    // Frames in which no game time passes count for nothing; half speed still reads as 60 frames a second.
    Time::Get().timeScale = 0;
    RunFrames(5);
    Time::Get().timeScale = 0.5f;
    RunFrames(62);
    EXPECT_TRUE(std::isfinite(monitor.fps));
    EXPECT_NEAR(monitor.fps, 60, 0.01);
}

TEST_F(DrivceMonitorTest, RaisesNotReachableOnEveryCheckWhileOfflineAndPingsOnceBack) {
    int alarms = 0;
    EventManager::OnNotReachable.AddEventListener([&] { ++alarms; });
    Reachability::Get().Force(NetworkReach::None);
    DrivceMonitor& monitor = DrivceMonitor::Instance();
    EXPECT_FALSE(monitor.netType);
    engine.RunFor(10.1);
    EXPECT_EQ(alarms, 3);
    EXPECT_EQ(monitor.netType, "无网络");
    EXPECT_EQ(monitor.pingTime, 0);

    Reachability::Get().Force(NetworkReach::Carrier);
    engine.RunFor(5.6);
    EXPECT_EQ(monitor.netType, "移动网络");
    EXPECT_EQ(alarms, 3);
    // Where the system allows no ping, the ping fails quietly and reports -1.
    EXPECT_NE(monitor.pingTime, 0);
}
