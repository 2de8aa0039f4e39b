/*
 * Drives one frame-counting routine through CoroutineMgrEX and reads its progress from a counter
 * that the test owns. Execute hands back an id, and the later calls start, pause, resume or stop
 * the routine by that id.
 */
#include "game/core/CoroutineMgrEX.h"

#include "tests/support/EngineTest.h"

namespace {

using CoroutineMgrEXTest = EngineTest;

// Counts before it waits, so a started routine has made its first step before its first wait, and
// a count of 0 ends without waiting.
Routine CountFrames(int* steps, int count) {
    for (int step = 0; step < count; ++step) {
        ++*steps;
        co_await NextFrame();
    }
}

} // namespace

TEST_F(CoroutineMgrEXTest, ARoutineStartsPausesAndGoesOnFromWhereItStood) {
    int steps = 0;
    CoroutineMgrEX& manager = CoroutineMgrEX::Instance();
    const int id = manager.Execute(CountFrames(&steps, 10), false);
    RunFrames(3);
    EXPECT_EQ(steps, 0) << "not started";

    manager.StartExecute(id);
    RunFrames(2);
    // Steps run one ahead of the frames: three after two frames here, and two more after the
    // restart and a single frame.
    EXPECT_EQ(steps, 3);

    manager.PauseExecute(id);
    RunFrames(3);
    EXPECT_EQ(steps, 3);

    manager.RestartExecute(id);
    RunFrames(1);
    EXPECT_EQ(steps, 5);

    manager.StopExecute(id);
    RunFrames(2);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(manager.GetCtrl(id)->_item->State, CoroutineItem::CoroutineState::STOP);
}

TEST_F(CoroutineMgrEXTest, ARoutineThatEndsStopsItsControllerAndIdsCountUp) {
    int steps = 0;
    CoroutineMgrEX& manager = CoroutineMgrEX::Instance();
    const int first = manager.Execute(CountFrames(&steps, 2), true);
    const int second = manager.Execute(CountFrames(&steps, 0), true);
    EXPECT_EQ(second, first + 1);
    manager.ExecuteOnce(CountFrames(&steps, 1));
    RunFrames(3);
    // Two steps from the first routine, none from the second and one from the routine run without
    // an id.
    EXPECT_EQ(steps, 3);
    for (const int id : {first, second})
        EXPECT_EQ(manager.GetCtrl(id)->_item->State, CoroutineItem::CoroutineState::STOP);
}

TEST_F(CoroutineMgrEXTest, AnUnknownIdLogsItAndStartsNothing) {
    CoroutineMgrEX& manager = CoroutineMgrEX::Instance();
    EXPECT_EQ(manager.GetCtrl(7), nullptr);
    manager.StartExecute(7);
    EXPECT_EQ(log.TakeErrors("当前id不存在,id:7"), 2);
}
