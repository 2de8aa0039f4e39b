/*
 * Checks how two kinds of singleton are made, shared and ended: a plain one, and a scene one that
 * is a component on a scene object. The test types count their Init and UnInit calls in static
 * members, which outlive the instances. SlowToStart holds its own Init open until all the threads
 * have arrived, so that they meet an unfinished instance. The scene tests let a frame pass after a
 * destruction before they look at its result.
 */
#include "framework/core/SingletonMono.h"
#include "framework/core/SingletonTemplate.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace {

constexpr int threadCount = 8;
// Raised by each thread just before it asks for the instance; SlowToStart::Init waits on it.
std::atomic<int> arrived = 0;

/// Its set-up waits until every thread has asked for it, so that they all ask while it is unfinished.
struct SlowToStart : SingletonTemplate<SlowToStart> {
    static inline std::atomic<int> inits = 0;
    std::atomic<bool> isReady = false;
    SlowToStart* seenFromInit = nullptr;

    void Init() override {
        SingletonTemplate::Init();
        ++inits;
        // Asking for the instance from inside Init has to give back the object being set up,
        // without a deadlock or a second object.
        seenFromInit = &Instance();
        while (arrived < threadCount)
            std::this_thread::yield();
        // A thread counts itself before it calls Instance, so these extra turns give the last one
        // time to get into the call.
        for (int turn = 0; turn < 1000; ++turn)
            std::this_thread::yield();
        // Set last, so a thread that is handed the instance too early reads false.
        isReady = true;
    }
};

struct Counted : SingletonTemplate<Counted> {
    static inline int inits = 0, unInits = 0;
    void Init() override { ++inits; }
    void UnInit() override { ++unInits; }
};

struct Manager : SingletonMono<Manager> {
    static inline int inits = 0, unInits = 0;
    Manager* seenFromInit = nullptr;

    void Init() override {
        SingletonMono::Init();
        ++inits;
        seenFromInit = &Instance();
    }

    void UnInit() override { ++unInits; }
};

/// Starts each test with the scene singleton's counts at zero, as they outlive the engine that a test makes.
struct SingletonTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Manager::inits = Manager::unInits = 0;
    }
};

} // namespace

TEST_F(SingletonTest, ThreadsThatAskAtOnceShareOneFinishedInstance) {
    std::atomic<int> unfinished = 0;
    std::vector<SlowToStart*> seen(threadCount);
    std::vector<std::jthread> threads;
    threads.reserve(threadCount);
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&, index] {
            ++arrived;
            SlowToStart& instance = SlowToStart::Instance();
            unfinished += instance.isReady ? 0 : 1;
            seen[index] = &instance;
        });
    }
    // Destroying a jthread joins it, so the counters and the list are final from here on.
    threads.clear();
    EXPECT_EQ(SlowToStart::inits, 1);
    EXPECT_EQ(unfinished, 0);
    EXPECT_THAT(seen, testing::Each(&SlowToStart::Instance()));
    EXPECT_EQ(SlowToStart::Instance().seenFromInit, &SlowToStart::Instance());
}

TEST_F(SingletonTest, APlainSingletonCanBeDestroyedAndMadeAgain) {
    Counted::CreateInstance();
    Counted::CreateInstance();
    EXPECT_EQ(Counted::inits, 1);
    Counted::DestroyInstance();
    // The second call finds no instance and must not count another UnInit.
    Counted::DestroyInstance();
    EXPECT_EQ(Counted::unInits, 1);
    Counted::Instance();
    EXPECT_EQ(Counted::inits, 2);
}

TEST_F(SingletonTest, ASceneSingletonLivesOnAnObjectOfItsOwn) {
    Manager& manager = Manager::Instance();
    EXPECT_EQ(manager.Object().name, "Manager");
    EXPECT_EQ(manager.seenFromInit, &manager);

    // A copy placed while the instance lives stays inert and keeps its name.
    const auto stray = SceneObject::Create("stray")->AddComponent<Manager>();
    EXPECT_EQ(stray->Object().name, "stray");
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(Manager::inits, 1);

    manager.Object().Destroy();
    RunFrames(1);
    Manager& second = Manager::Instance();
    EXPECT_EQ(second.Object().name, "Manager");
    EXPECT_EQ(Manager::inits, 2);
    RunFrames(1);
    EXPECT_FALSE(stray) << "the stray copy makes way for the new instance";

    Manager::DestroyInstance();
    Manager::DestroyInstance();
    // The count spans the whole test: destroying the first manager's object and replacing the
    // stray copy added nothing to it.
    EXPECT_EQ(Manager::unInits, 1);
    RunFrames(1);
    EXPECT_EQ(Scene::Get().FindAll<Manager>().size(), 0);
}

TEST_F(SingletonTest, ASceneCopyBecomesTheInstanceWhenThereIsNone) {
    const auto placed = SceneObject::Create("placed")->AddComponent<Manager>();
    // The added component takes over as the instance and renames its object; asking for the
    // instance afterwards makes no second one.
    EXPECT_EQ(placed->Object().name, "Manager");
    EXPECT_EQ(&Manager::Instance(), placed.Get());
    EXPECT_EQ(Manager::inits, 1);
}
