/*
 * Checks a pool of scene objects: Pop hands one out active, Push takes it back at once or after a
 * delay, and a sweep destroys those left idle. The tests hold the pool to one rule: an object is
 * on the stack at most once and never while in use. Time moves only when the tests run the engine,
 * so returns and sweeps can be checked just before and just after they are due.
 */
#include "framework/core/PoolManager.h"
#include "tests/support/EngineTest.h"

namespace {

class PelmoPoolTest : public EngineTest {
protected:
    Ref<SceneObject> torbel = SceneObject::Create("Boom");
    // The pool takes its name from the object, so "Boom" finds it again later.
    PelmoPool& pool = PoolManager::Instance().RegisterGoPool(torbel);
};

} // namespace

TEST_F(PelmoPoolTest, APushedObjectComesBackActive) {
    const Ref<SceneObject> made = pool.Pop();
    EXPECT_EQ(made->name, "Boom");
    EXPECT_NE(made, torbel);
    int disabled = 0;
    pool.Push(made, [&](Ref<SceneObject>) { ++disabled; });
    // A repeated push runs its callback but does not stack the object again; otherwise two later
    // pops would hand out the same one.
    pool.Push(made, [&](Ref<SceneObject>) { ++disabled; });
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(disabled, 2);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(pool.Pop(), made);
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(&PoolManager::Instance().RegisterGoPool(SceneObject::Create("Other"), "Boom"), &pool);
}

TEST_F(PelmoPoolTest, ADelayedReturnNeverPutsAnObjectOnTheStackTwice) {
    const Ref<SceneObject> made = pool.Pop();
    int disabled = 0;
    pool.Push(made, 1, [&](Ref<SceneObject>) { ++disabled; });
    // The first delay stands: the object is still out at 0.9 s and back by 1.1 s. The later push
    // is dropped with its callback, so the count is 1.
    pool.Push(made, 0.5f, [&](Ref<SceneObject>) { ++disabled; });
    engine.RunFor(0.9);
    EXPECT_TRUE(made->ActiveSelf()) << "it stays out until its return";
    // A sweep leaves the pending return in place, so it is still the only one.
    pool.Clear(false);
    pool.Push(made, 0.5f);
    engine.RunFor(0.2);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(pool.Pop(), made);
    engine.RunFor(1);
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_NE(pool.Pop(), made);
}

TEST_F(PelmoPoolTest, AnImmediatePushCancelsAPendingReturn) {
    const Ref<SceneObject> made = pool.Pop();
    pool.Push(made, 1);
    pool.Push(made);
    EXPECT_EQ(pool.Pop(), made);
    engine.RunFor(2);
    EXPECT_TRUE(made->ActiveSelf()) << "the cancelled return must not take it from its new user";
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(PelmoPoolTest, PopSkipsDestroyedObjects) {
    const Ref<SceneObject> kept = pool.Pop(), lost = pool.Pop();
    pool.Push(kept);
    pool.Push(lost);
    // This one was pushed last and so lies on top, where Pop has to pass over it to reach the
    // other.
    lost->Destroy();
    RunFrames(1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Pop(), kept);
}

TEST_F(PelmoPoolTest, UnregisteringDestroysPendingObjectsAndTheirReturnsNeverCome) {
    const Ref<SceneObject> pending = pool.Pop();
    pool.Push(pending, 1, [](Ref<SceneObject>) { FAIL() << "the return must not happen"; });
    pool.Clear(false);
    // The clear above spares the pending object, but unregistering destroys it, and its handle
    // then tests as false.
    PoolManager::Instance().UnRegisterGoPool("Boom");
    engine.RunFor(2);
    EXPECT_FALSE(pending);
}

TEST_F(PelmoPoolTest, TheSweepDestroysIdleObjectsAndKeepsThoseInUse) {
    const Ref<SceneObject> idle = pool.Pop(), used = pool.Pop();
    pool.Push(idle);
    // The idle object is still there at 9.9 s and gone by 10.2 s, while the one in use outlives
    // the sweep.
    engine.RunFor(9.9);
    EXPECT_TRUE(idle);
    engine.RunFor(0.3);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(used);
    EXPECT_EQ(pool.Count(), 0);
}
