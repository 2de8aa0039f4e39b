/*
 * Checks that routines are kept in groups by work type and can be stopped by group, by handle, or
 * together with the manager.
 */
#include "framework/core/CoroutineMgr.h"

#include "tests/support/EngineTest.h"

namespace {

using CoroutineMgrTest = EngineTest;

// Runs until it is stopped and writes through the pointer on each resume, so the counter must
// outlive the routine.
Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

Routine EndAfterFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        co_await NextFrame();
}

} // namespace

TEST_F(CoroutineMgrTest, AGroupStopsTogetherAndLeavesTheOthersRunning) {
    CoroutineMgr& manager = CoroutineMgr::Instance();
    int ui = 0, net = 0;
    manager.StartCoroutine(EWorkType::UI, CountFrames(&ui));
    manager.StartCoroutine(EWorkType::UI, CountFrames(&ui));
    const RoutineHandle request = manager.StartCoroutine(EWorkType::Net, CountFrames(&net));
    RunFrames(2);
    manager.ClearCoroutines(EWorkType::UI);
    manager.ClearCoroutines(EWorkType::Assets);
    RunFrames(2);
    // Two routines over two frames give 4 and stay there after the clear; the single net routine
    // needs all four frames to reach 4.
    EXPECT_EQ(ui, 4);
    EXPECT_EQ(net, 4);
    EXPECT_FALSE(manager.Groups().contains(EWorkType::UI));
    EXPECT_FALSE(manager.Groups().contains(EWorkType::Assets));

    manager.StopCoroutine(EWorkType::Net, request);
    manager.StopCoroutine(EWorkType::Net, RoutineHandle());
    RunFrames(2);
    EXPECT_EQ(net, 4);
    // Stopping the last routine leaves its group in place but empty, whereas clearing a group
    // removes the entry.
    EXPECT_TRUE(manager.Groups().at(EWorkType::Net).empty());
}

TEST_F(CoroutineMgrTest, AGroupForgetsRoutinesThatHaveEnded) {
    CoroutineMgr& manager = CoroutineMgr::Instance();
    manager.StartCoroutine(EWorkType::Timer, EndAfterFrames(1));
    manager.StartCoroutine(EWorkType::Timer, EndAfterFrames(0));
    // The routine of zero frames ends without waiting and is not kept.
    EXPECT_EQ(manager.Groups().at(EWorkType::Timer).size(), 1);
    RunFrames(2);
    int frames = 0;
    manager.StartCoroutine(EWorkType::Timer, CountFrames(&frames));
    // The one-frame routine has ended by now, so only the new one is counted.
    EXPECT_EQ(manager.Groups().at(EWorkType::Timer).size(), 1);

    CoroutineMgr::DestroyInstance();
    RunFrames(2);
    EXPECT_EQ(frames, 0);
}
