/*
 * Plays tweens and sequences on the engine's clock and checks values, callbacks and lifetimes at
 * chosen moments. Tests start tweens through the Tweens functions or the fixture's Linear, step
 * time with RunSeconds, then read the variable or transform. TweenRunner's count shows which
 * tweens are still held. Linear easing makes the value at a given time easy to work out, and a
 * finished tween goes away unless SetAutoKill(false) keeps it.
 */
#include "engine/scene/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    /// A linear tween of `value` from where it stands to `end`.
    TweenHandle Linear(float& value, float end, float seconds) {
        // Getter and setter hold `value` by reference, so the variable must live for as long as
        // the tween is advanced.
        return TweenTo<float>([&value] { return value; }, [&value](const float& next) { value = next; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    void RunSeconds(double seconds) { engine.RunFor(seconds); }
};

TEST_F(TweenTest, LoopTypesShapeTheLaterPasses) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atOneAndThreeQuarters;
        float atEnd;
    };
    // Three passes of one second. At 1.75 s Restart is at 0.75, Yoyo is on its way back at 1 -
    // 0.75 = 0.25, and Incremental has added a whole pass, 1.75. Yoyo's third pass runs forward
    // again and so ends at 1.
    for (const Case& test : {Case{LoopType::Restart, 0.5f, 0.75f, 1}, Case{LoopType::Yoyo, 0.5f, 0.25f, 1},
                             Case{LoopType::Incremental, 1.5f, 1.75f, 3}}) {
        float value = 0;
        int steps = 0;
        int completions = 0;
        Linear(value, 1, 1).SetLoops(3, test.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        RunSeconds(1.5);
        EXPECT_NEAR(value, test.atOneAndAHalf, 1e-4f) << EnumName(test.type);
        RunSeconds(0.25);
        EXPECT_NEAR(value, test.atOneAndThreeQuarters, 1e-4f) << EnumName(test.type);
        RunSeconds(2);
        EXPECT_FLOAT_EQ(value, test.atEnd) << EnumName(test.type);
        // A step completes with each pass, the tween once at the end.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(TweenRunner::Get().Count(), 0);
}

TEST_F(TweenTest, SequencePlacesInsertedJoinedAndPrependedTweens) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<double> calls;
    SequenceHandle sequence = MakeSequence();
    // Prepending `d` shifts what is already placed by 0.5 s. The result is d from 0 to 0.5, a from
    // 0.5 to 1.5, b from 0.5 to 1, c from 2.5 to 3.5, and the callback at 3.5.
    sequence.Append(Linear(a, 1, 1))
        .Join(Linear(b, 1, 0.5f))
        .Insert(2, Linear(c, 1, 1))
        .Prepend(Linear(d, 1, 0.5f))
        .AppendCallback([&] { calls.push_back(Time::Get().GameTime()); });
    EXPECT_DOUBLE_EQ(sequence.Duration(), 3.5);

    RunSeconds(0.25);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    EXPECT_EQ(a, 0);
    RunSeconds(0.5);
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(d, 1);
    // Now at 3 s: halfway through `c`, with the callback still ahead.
    RunSeconds(2.25);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_TRUE(calls.empty());
    RunSeconds(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 3.5, 1e-3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, NestedSequencePlaysInItsPlace) {
    float a = 0, b = 0;
    SequenceHandle inner = MakeSequence();
    inner.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f));
    SequenceHandle outer = MakeSequence();
    outer.AppendInterval(0.5f).Append(inner);
    // The outer sequence takes the inner one over, so the runner counts one tween and not two.
    EXPECT_EQ(TweenRunner::Get().Count(), 1);
    // The interval ends at 0.5 s, then `a` runs until 1 s and `b` until 1.5 s.
    RunSeconds(0.75);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // Inside a sequence, a tween does not answer to its own handle.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartFromItsBeginning) {
    const Ref<SceneObject> object = SceneObject::Create("icon");
    int calls = 0;
    MakeSequence()
        .Append(TweenScale(*object, 1.1f, 0.15f))
        .Append(TweenScale(*object, 1, 0.1f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2);
    object->transform.SetLocalScale(0);
    // One pass takes 0.15 + 0.1 = 0.25 s; another 0.15 s brings the second pass to the end of its
    // first tween.
    RunSeconds(0.25 + 0.15);
    EXPECT_NEAR(object->transform.LocalScale().x, 1.1f, 1e-3f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(object->transform.LocalScale().x, 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, KeptTweenPlaysBackwardToItsStart) {
    const Ref<SceneObject> button = SceneObject::Create("button");
    int completions = 0;
    // Without SetAutoKill(false) the tween would be gone once complete, and PlayBackward would
    // have nothing to play.
    TweenHandle press =
        TweenScale(*button, 0.8f, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    press.Pause();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button->transform.LocalScale().x, 1);

    press.PlayForward();
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(button->transform.LocalScale().x, 0.8f);
    EXPECT_EQ(completions, 1);
    press.PlayBackward();
    RunSeconds(0.5);
    // Half a second back from 0.8 toward 1.
    EXPECT_NEAR(button->transform.LocalScale().x, 0.9f, 1e-3f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(button->transform.LocalScale().x, 1);
    // Back at its start the tween rests: it no longer plays, but stays alive for another press.
    EXPECT_FALSE(press.IsPlaying());
    EXPECT_TRUE(press.IsActive());

    // Backward, a sequence lets its earlier tweens have the last word.
    SequenceHandle open = MakeSequence();
    // Forward the scale goes from 1 to 1.1 and then to 0. Played back, it must end at 1, where the
    // first tween began, and not at 1.1, where the second did.
    open.Append(TweenScale(*button, 1.1f, 0.15f)).Append(TweenScale(*button, 0, 0.1f)).SetAutoKill(false);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button->transform.LocalScale().x, 0);
    open.PlayBackward();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button->transform.LocalScale().x, 1);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    for (const bool complete : {false, true}) {
        float value = 0;
        int completions = 0;
        int kills = 0;
        TweenHandle tween = Linear(value, 1, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second handle must see the kill too.
        const TweenHandle copy = tween;
        RunSeconds(0.5);
        // Plain killing leaves the value at the halfway point. Completing first moves it to the
        // end and calls OnComplete; OnKill is called either way.
        tween.Kill(complete);
        EXPECT_NEAR(value, complete ? 1 : 0.5f, 1e-4f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(copy.IsActive());
        // Handles compare by the tween they stand for, even after it has ended.
        EXPECT_EQ(copy, tween);

        // The handle stays safe: nothing happens any more.
        tween.Restart();
        tween.Kill(true);
        RunSeconds(1);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, KillTweensEndsThoseOfOneTarget) {
    const Ref<SceneObject> first = SceneObject::Create("first");
    const Ref<SceneObject> second = SceneObject::Create("second");
    TweenLocalMove(*first, Vec3(5), 1);
    MakeSequence().Append(TweenScale(*first, 2, 1));
    TweenLocalMove(*second, Vec3(5), 1);
    EXPECT_EQ(TweenRunner::Get().Count(), 3);
    // Counts the move and the sequence, which is found through the scale tween inside it. Passing
    // true completes them, so the position jumps to its end.
    EXPECT_EQ(KillTweens(*first, true), 2);
    EXPECT_EQ(first->transform.LocalPosition(), Vec3(5));
    EXPECT_EQ(TweenRunner::Get().Count(), 1);
}

TEST_F(TweenTest, EndsSilentlyWhenItsTargetIsDestroyed) {
    const Ref<SceneObject> icon = SceneObject::Create("icon");
    int calls = 0;
    // Neither callback may run: after the target is destroyed there is nothing left to report on.
    const TweenHandle move = TweenMove(*icon, Vec3(10, 0, 0), 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    SequenceHandle fly = MakeSequence();
    fly.Append(TweenLocalMoveY(*icon, 3, 1)).AppendCallback([&] { ++calls; });
    RunSeconds(0.5);
    icon->Destroy();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fly.IsActive());
    EXPECT_EQ(TweenRunner::Get().Count(), 0);
}

TEST_F(TweenTest, FailingSetterEndsItsTweenOnly) {
    float value = 0;
    TweenTo<float>([] { return 0.0f; }, [](const float&) { throw std::runtime_error("no such view"); }, 1, 1);
    Linear(value, 1, 1).OnUpdate([] { throw std::runtime_error("listener failed"); });
    RunSeconds(0.5);
    EXPECT_EQ(log.TakeErrors("A tween failed and ends: no such view"), 1);
    // A throwing listener is logged at each update and the tween goes on: half a second at 60
    // frames a second makes 30. A throwing setter, in contrast, is logged once and ends its tween.
    EXPECT_EQ(log.TakeErrors("listener failed"), 30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(TweenRunner::Get().Count(), 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetUnscaled();
    int calls = 0;
    // The last argument makes the delay unscaled; otherwise it would wait for as long as time
    // stands still.
    TweenDelayedCall(
        0.5f, [&] { ++calls; }, true);
    Time::Get().timeScale = 0;
    RunSeconds(0.75);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTheWholeDifference) {
    struct Case {
        float from;
        float to;
        RotateMode mode;
        float halfway;
    };
    const Ref<SceneObject> wheel = SceneObject::Create("wheel");
    // Fast takes the short way: 350 to 10 is +20, so halfway is 360. FastBeyond360 takes the plain
    // difference: 200 to -210 is -410, so halfway is -5. From 0 to 360 the short way is no turn at
    // all.
    for (const Case& test : {Case{350, 10, RotateMode::Fast, 360}, Case{200, -210, RotateMode::FastBeyond360, -5},
                             Case{0, 360, RotateMode::FastBeyond360, 180}, Case{0, 360, RotateMode::Fast, 0}}) {
        wheel->transform.SetLocalEulerAngles({0, 0, test.from});
        TweenLocalRotate(*wheel, {0, 0, test.to}, 1, test.mode).SetEase(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(wheel->transform.LocalEulerAngles().z, test.halfway, 1e-2f) << test.from << " to " << test.to;
        RunSeconds(0.6);
        // Fast may end a whole turn away from the given angle, such as 370 for 10, so the
        // comparison ignores full turns.
        EXPECT_NEAR(std::fmod(wheel->transform.LocalEulerAngles().z - test.to, 360.0f), 0, 1e-3f);
    }
    // A relative turn goes on from the same orientation.
    wheel->transform.SetLocalEulerAngles({0, 0, 710});
    // 710 is the same orientation as 350, and 350 + 20 = 370.
    TweenLocalRotate(*wheel, {0, 0, 20}, 1).SetRelative();
    RunSeconds(1);
    EXPECT_NEAR(wheel->transform.LocalEulerAngles().z, 370, 1e-3f);

    // A whole turn about y, as a prize card makes.
    wheel->transform.SetLocalEulerAngles(Vec3(0));
    TweenLocalRotate(*wheel, {0, 360, 0}, 1, RotateMode::FastBeyond360);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(wheel->transform.LocalEulerAngles().y, 360);
}

TEST_F(TweenTest, JumpsShakesAndPathsEndWhereTheyShould) {
    const Ref<SceneObject> icon = SceneObject::Create("icon");
    TweenLocalJump(*icon, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // Halfway through its single jump the icon has covered half the distance and stands at the
    // full height of 2.
    EXPECT_NEAR(icon->transform.LocalPosition().x, 2, 1e-3f);
    EXPECT_NEAR(icon->transform.LocalPosition().y, 2, 1e-3f);
    RunSeconds(0.6);
    EXPECT_EQ(icon->transform.LocalPosition(), Vec3(4, 0, 0));

    TweenShakeRotation(*icon, 0.3f, {0, 0, 40}, 20, 180);
    RunSeconds(0.1);
    EXPECT_NE(icon->transform.LocalEulerAngles().z, 0);
    EXPECT_LE(std::abs(icon->transform.LocalEulerAngles().z), 40);
    RunSeconds(0.3);
    // A shake ends exactly on the angles it started from.
    EXPECT_EQ(icon->transform.LocalEulerAngles(), Vec3(0));

    // Through the middle point and on to the end.
    TweenPath(*icon, {{6, 3, 0}, {8, 0, 0}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // The path starts at the current position, (4, 0, 0), and is symmetric about (6, 3, 0), so
    // half the time leads near that point.
    EXPECT_NEAR(icon->transform.Position().x, 6, 0.2f);
    EXPECT_NEAR(icon->transform.Position().y, 3, 0.2f);
    RunSeconds(0.6);
    EXPECT_NEAR(glm::length(icon->transform.Position() - Vec3(8, 0, 0)), 0, 1e-4f);
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    const Ref<SceneObject> icon = SceneObject::Create("icon");
    icon->transform.SetLocalPosition({1, 0, 0});
    // The end value counts from the start: 1 + 2 = 3.
    TweenLocalMoveX(*icon, 2, 1).SetRelative();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(icon->transform.LocalPosition().x, 3);

    // From shows the start at once and ends where the object was.
    TweenScale(*icon, 0, 1).From();
    // Checked before a frame has run, since a late start would show the object at its old scale
    // for a moment.
    EXPECT_EQ(icon->transform.LocalScale(), Vec3(0));
    RunSeconds(1);
    EXPECT_EQ(icon->transform.LocalScale(), Vec3(1));

    // With SetSpeedBased the 2 is units a second and not seconds. From 3 to 7 are 4 units, which
    // take 2 s, so after one second x is 5.
    const TweenHandle slow = TweenLocalMoveX(*icon, 7, 2).SetSpeedBased().SetEase(Ease::Linear);
    RunSeconds(1);
    EXPECT_NEAR(icon->transform.LocalPosition().x, 5, 1e-3f);
    EXPECT_DOUBLE_EQ(slow.Duration(), 2);
}

} // namespace
