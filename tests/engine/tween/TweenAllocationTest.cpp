/*
 * Starts several kinds of tween, among them a looping sequence with a callback, and expects that
 * advancing them allocates no heap memory. The heap can be watched in a sanitizer build; elsewhere
 * the test is skipped.
 */
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/EngineTest.h"

namespace {

using TweenAllocationTest = EngineTest;

TEST_F(TweenAllocationTest, AdvancingTweensAllocatesNothing) {
    if (!AllocationWatch::IsAvailable())
        GTEST_SKIP() << "only a sanitizer build can watch the heap";
    const Ref<SceneObject> icon = SceneObject::Create("icon");
    const Ref<SceneObject> wheel = SceneObject::Create("wheel");
    int updates = 0;
    TweenMove(*icon, {5, 5, 0}, 10).OnUpdate([&] { ++updates; });
    TweenLocalRotate(*wheel, {0, 0, 3600}, 10, RotateMode::FastBeyond360);
    TweenShakeRotation(*wheel, 10, {0, 0, 40}, 20, 180);
    TweenPath(*icon, {{1, 2, 0}, {3, 0, 0}}, 10);
    MakeSequence()
        .Append(TweenScale(*icon, 2, 1))
        .AppendCallback([&] { ++updates; })
        .Append(TweenScale(*icon, 1, 1))
        .SetLoops(-1, LoopType::Yoyo);
    // Lets the tweens start first, so what they allocate on starting falls before the watch.
    RunFrames(2);

    const AllocationWatch watch;
    for (int frame = 0; frame < 120; ++frame)
        TweenRunner::Get().Update();
    EXPECT_EQ(watch.Count(), 0);
    // Guards against an empty pass: the counter shows that tweens really advanced.
    EXPECT_GE(updates, 120);
}

} // namespace
