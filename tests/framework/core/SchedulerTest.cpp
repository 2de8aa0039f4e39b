/*
 * Binds schedulers to a component, steps the engine through game time and checks when ticks and
 * completions arrive. Host notes the time of each callback, and Make ties a scheduler to its Tick.
 * The tests then start the scheduler, let time pass and read the lists. The static Container is
 * state shared by the schedulers, and its size shows whether one is still kept. The last test
 * covers the delayed call, which depends on the CoroutineMgr object and not on the host.
 */
#include "framework/core/Scheduler.h"

#include "engine/scene/Time.h"
#include "framework/core/CoroutineMgr.h"
#include "tests/support/EngineTest.h"

namespace {

struct Host : Component {
    std::vector<double> ticks;
    std::vector<double> completions;

    void Tick() { ticks.push_back(Time::Get().GameTime()); }
    void Complete() { completions.push_back(Time::Get().GameTime()); }
    void Fail() { throw std::runtime_error("tick failed"); }
};

class SchedulerTest : public EngineTest {
protected:
    Ref<Host> host = SceneObject::Create("host")->AddComponent<Host>();

    std::shared_ptr<Scheduler> Make(int time, float duration) {
        return Scheduler::Get(host, time, duration, {host.Get(), &Host::Tick});
    }
};

// The first tick falls one frame after the start, so expected times are this offset plus whole
// intervals.
constexpr double frame = Engine::steppedFrameSeconds;

} // namespace

TEST_F(SchedulerTest, TicksThenCompletesOneIntervalAfterTheLast) {
    struct Case {
        int time;
        float duration, scaleAtGet;
        std::vector<double> ticks;
        double completion;
    };
    // A count of zero or below gives no tick, yet the completion still comes, one frame after the
    // start.
    const Case cases[] = {
        {3, 1, 1, {frame, 1 + frame, 2 + frame}, 3 + frame},
        {0, 1, 1, {}, frame},
        {-4, 1, 1, {}, frame},
        // The interval is taken at the time scale of `Get`; later changes leave it alone.
        {2, 2, 0.5f, {frame, 1 + frame}, 2 + frame},
    };
    for (const Case& test : cases) {
        host->ticks.clear(), host->completions.clear();
        // The scale must be in place before Make: a duration of 2 at scale 0.5 becomes an interval
        // of 1 s of game time, which stays 1 s after the scale returns to 1.
        Time::Get().timeScale = test.scaleAtGet;
        const auto scheduler = Make(test.time, test.duration);
        Time::Get().timeScale = 1;
        // Game time runs on from case to case, so the recorded times are compared relative to this
        // start.
        const double start = Time::Get().GameTime();
        scheduler->SetComplate({host.Get(), &Host::Complete}).StartScheduler();
        EXPECT_TRUE(host->ticks.empty()) << "the first tick waits for the next frame";
        // Four seconds outlast the longest case, which completes at 3 s plus a frame.
        engine.RunFor(4);
        for (double& tick : host->ticks)
            tick -= start;
        EXPECT_THAT(host->ticks, testing::Pointwise(testing::DoubleNear(1e-4), test.ticks)) << test.time;
        ASSERT_EQ(host->completions.size(), 1);
        EXPECT_NEAR(host->completions[0] - start, test.completion, 1e-4);
        EXPECT_TRUE(Scheduler::Container().empty());
    }
}

TEST_F(SchedulerTest, AStoppedSchedulerRunsNoCompletionAndRestartsAfresh) {
    const auto scheduler = Make(2, 1);
    scheduler->SetComplate({host.Get(), &Host::Complete}).StartScheduler();
    engine.RunFor(0.5);
    scheduler->StopScheduler();
    engine.RunFor(3);
    // The single tick came one frame after the start; the second was due at about 1 s, after the
    // stop at 0.5 s.
    EXPECT_EQ(host->ticks.size(), 1);
    EXPECT_TRUE(host->completions.empty());
    EXPECT_TRUE(Scheduler::Container().empty()) << "a stopped scheduler is not kept";

    scheduler->StartScheduler();
    EXPECT_EQ(Scheduler::Container().size(), 1);
    engine.RunFor(3);
    // The restart runs the full count again: one tick from before the stop plus two new ones.
    EXPECT_EQ(host->ticks.size(), 3);
    EXPECT_EQ(host->completions.size(), 1);
}

TEST_F(SchedulerTest, AnInactiveHostLeavesTheSchedulerUnstarted) {
    host->Object().SetActive(false);
    const auto scheduler = Make(1, 0);
    scheduler->StartScheduler();
    scheduler->StartScheduler();
    engine.RunFor(1);
    EXPECT_EQ(log.Count("Scheduler go is not active"), 2);
    EXPECT_FALSE(scheduler->IsStart());
    EXPECT_TRUE(host->ticks.empty());
    // The scheduler is in the container although it never started.
    EXPECT_EQ(Scheduler::Container().size(), 1);
}

TEST_F(SchedulerTest, AThrowingTickEndsTheSchedulerWithoutCompletion) {
    Scheduler::Get(host, 3, 0, {host.Get(), &Host::Fail})->SetComplate({host.Get(), &Host::Complete}).StartScheduler();
    RunFrames(5);
    // Three ticks were asked for but one error is logged, so the first throw ends the run.
    EXPECT_EQ(log.TakeErrors("tick failed"), 1);
    EXPECT_TRUE(host->completions.empty());
    EXPECT_EQ(Scheduler::Container().size(), 1);
}

TEST_F(SchedulerTest, ADelayedCallRunsOnceOnTheRoutineManager) {
    Scheduler::DaleyScheduler(0, {host.Get(), &Host::Tick});
    EXPECT_TRUE(host->ticks.empty());
    RunFrames(1);
    EXPECT_EQ(host->ticks.size(), 1);
    Scheduler::DaleyScheduler(1, {host.Get(), &Host::Tick});
    // The two runs bracket the 1 s delay: 0.9 s falls short of it and 1.1 s is past it.
    engine.RunFor(0.9);
    EXPECT_EQ(host->ticks.size(), 1);
    engine.RunFor(0.2);
    EXPECT_EQ(host->ticks.size(), 2);

    // It ends with the manager's object.
    Scheduler::DaleyScheduler(1, {host.Get(), &Host::Tick});
    CoroutineMgr::Instance().Object().Destroy();
    engine.RunFor(2);
    EXPECT_EQ(host->ticks.size(), 2);
}
