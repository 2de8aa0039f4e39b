/*
 * Runs a Timer on a stepped engine and records each completion with its real time and each
 * progress value. The tests cover background time, repetition, the time scale, and calls on a
 * timer that has ended. A timer may destroy its own object at the end, so its reference is checked
 * before it is used again.
 */
#include "game/core/Timer.h"

#include "engine/base/Clock.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

class TimerTest : public EngineTest {
protected:
    Ref<Timer> timer = Timer::createTimer("Timer");
    std::vector<float> progress;
    std::vector<double> completions;
    // Completions are measured from here in real time, which goes on while the engine is paused.
    const double realStart = Clock::Get().RealTime();

    CompleteEvent RecordCompletion() {
        return [this] { completions.push_back(Clock::Get().RealTime() - realStart); };
    }

    UpdateEvent RecordProgress() {
        return [this](float t) { progress.push_back(t); };
    }
};

} // namespace

TEST_F(TimerTest, TimeInTheBackgroundDoesNotCountAndTheEndDestroysTheObject) {
    timer->startTiming(150, RecordCompletion(), RecordProgress());
    engine.RunFor(100);
    engine.SetPaused(true);
    // A minute passes in the background. The timer has then counted 100 + 49.5 of its 150 seconds
    // and has 0.5 left, though 209.5 real seconds have gone by.
    Clock::Get().Advance(60);
    engine.SetPaused(false);
    engine.RunFor(49.5);
    EXPECT_TRUE(completions.empty());
    EXPECT_NEAR(timer->GetLeftTime(), 0.5, 0.05);

    engine.RunFor(1);
    ASSERT_EQ(completions.size(), 1);
    // 100 seconds before the pause, 60 in it and 50 after it.
    EXPECT_NEAR(completions[0], 210, 0.05);
    EXPECT_FALSE(timer) << "the timer's object is destroyed when it ends";
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_FLOAT_EQ(progress.back(), 1);
}

TEST_F(TimerTest, ARepeatingTimerCompletesOncePerPeriodAndStays) {
    // The three flags choose unscaled time, repetition and destruction at the end. Repetition wins
    // over destruction: the object is still there after three periods.
    timer->startTiming(1, RecordCompletion(), nullptr, true, true, true);
    engine.RunFor(3.5);
    EXPECT_EQ(completions.size(), 3);
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isEnd);
}

TEST_F(TimerTest, ScaledTimeFollowsTheTimeScaleAndLaterCallsKeepTheCallbacks) {
    // At half speed a target of 1 second takes 2 real seconds, so nothing completes at 1.9 and the
    // timer is done by 2.1.
    Time::Get().timeScale = 0.5f;
    timer->startTiming(1, RecordCompletion(), nullptr, false, false, false);
    engine.RunFor(1.9);
    EXPECT_TRUE(completions.empty());
    engine.RunFor(0.2);
    ASSERT_EQ(completions.size(), 1);
    ASSERT_TRUE(timer) << "kept without self-destruction";

    // A start without callbacks keeps the ones given before; a longer target postpones the end.
    timer->startTiming(1, nullptr, nullptr, false, false, false);
    // Adds to the target: 2 scaled seconds are 4 real ones, which is why 3.9 is too early and 4.1
    // is enough.
    timer->changeTargetTime(1);
    engine.RunFor(3.9);
    EXPECT_EQ(completions.size(), 1);
    engine.RunFor(0.2);
    EXPECT_EQ(completions.size(), 2);
}

TEST_F(TimerTest, PausingOrContinuingAFinishedTimerOnlyWarns) {
    timer->startTiming(0.5f, RecordCompletion(), nullptr, true, false, false);
    engine.RunFor(1);
    ASSERT_TRUE(timer->isEnd);
    timer->pauseTimer();
    timer->connitueTimer();
    EXPECT_EQ(log.Count("计时已经结束！"), 2);
    // This longer warning contains the shorter one, so it is also among the two counted above.
    EXPECT_EQ(log.Count("计时已经结束！请从新计时！"), 1);
    EXPECT_FALSE(timer->isTimer);

    timer->isLog = false;
    timer->pauseTimer();
    // The count stays at 2 because isLog is off.
    EXPECT_EQ(log.Count("计时已经结束！"), 2);
}
