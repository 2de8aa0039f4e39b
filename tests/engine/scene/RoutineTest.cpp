/*
 * Checks when routines resume after each kind of wait and that they can be ended from inside their
 * own step. Host records the frame number at each resumption, so the tests compare frame lists
 * instead of measuring time.
 */
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

struct Host : Component {
    std::vector<int64_t> frames;
    RoutineHandle handle;

    void Note() { frames.push_back(Time::Get().FrameCount()); }

    Routine Inner(bool shouldThrow) {
        co_await WaitForSeconds(0.1f);
        if (shouldThrow)
            throw std::runtime_error("inner failed");
    }

    Routine EveryWait() {
        Note();
        co_await NextFrame();
        Note();
        co_await EndOfFrame();
        Note();
        co_await Inner(false);
        Note();
        const RoutineHandle other = StartRoutine(Inner(false));
        co_await WaitFor(other);
        Note();
        // The exception passes through this co_await and ends the outer routine as well, so the
        // Note below it adds no sixth entry.
        co_await Inner(true);
        Note();
    }

    Routine Endless(Action<> step) {
        for (;;) {
            co_await NextFrame();
            // Noted before the step, so a routine ended by its first step leaves exactly one
            // entry.
            Note();
            step();
        }
    }
};

using RoutineTest = EngineTest;

} // namespace

TEST_F(RoutineTest, WaitsLastAsLongAsTheySay) {
    const auto host = SceneObject::Create("host")->AddComponent<Host>();
    host->StartRoutine(host->EveryWait());
    engine.RunFor(1);
    EXPECT_THAT(host->frames, testing::ElementsAre(0, 1, 1, 7, 14));
    EXPECT_EQ(log.TakeErrors("inner failed"), 1);
    EXPECT_EQ(RoutineRunner::Get().Count(), 0);
}

TEST_F(RoutineTest, ARoutineCanEndItselfInEveryWay) {
    const auto owner = SceneObject::Create("owner");
    // Destroying the owner comes last because the rounds before it still need the owner for Weak.
    const Action<Host&> endings[] = {
        [](Host& host) { host.handle.Stop(); },
        [](Host& host) { host.StopAllRoutines(); },
        [](Host& host) { host.Object().SetActive(false), host.Object().SetActive(true); },
        [&](Host&) { owner->Destroy(); },
    };
    for (const Action<Host&>& ending : endings) {
        const auto host = SceneObject::Create("host")->AddComponent<Host>();
        // Endless first waits for a frame, so the handle is assigned before any ending uses it.
        host->handle = host->StartRoutine(owner->Weak(host->Endless([&] { ending(*host); })));
        RunFrames(3);
        EXPECT_EQ(host->frames.size(), 1);
        EXPECT_TRUE(host->handle.IsDone());
    }
}
