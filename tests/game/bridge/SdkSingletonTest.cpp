#include "game/bridge/SdkSingletonMono.h"
#include "game/bridge/SdkSingletonTemplate.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace {

std::atomic<int> constructions = 0;
std::atomic<int> inits = 0;
std::atomic<int> uninits = 0;

class CountedSingleton : public SdkSingletonTemplate<CountedSingleton> {
public:
    CountedSingleton() { ++constructions; }
    void Init() override { ++inits; }
    void UnInit() override { ++uninits; }
};

class CountedMono final : public SdkSingletonMono<CountedMono> {
public:
    void Init() override { ++inits; }
};

/// Starts each test with the counts at zero, as they outlive the engine that a test makes.
struct SdkSingletonTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        constructions = inits = uninits = 0;
    }
};

TEST_F(SdkSingletonTest, ThreadsRacingForAPlainSingletonShareOneInstanceSetUpOnce) {
    std::vector<std::thread> racers;
    std::vector<CountedSingleton*> seen(8);
    for (size_t racer = 0; racer < seen.size(); ++racer)
        racers.emplace_back([racer, &seen] { seen[racer] = &CountedSingleton::Instance(); });
    for (std::thread& racer : racers)
        racer.join();
    EXPECT_EQ(constructions, 1);
    EXPECT_EQ(inits, 1);
    for (CountedSingleton* instance : seen)
        EXPECT_EQ(instance, seen.front());

    CountedSingleton::DestroyInstance();
    EXPECT_EQ(uninits, 1);
    CountedSingleton::CreateInstance();
    EXPECT_EQ(constructions, 2);
    EXPECT_EQ(inits, 2);
}

TEST_F(SdkSingletonTest, AComponentSingletonMadeOnTheMainThreadIsReadFromOthers) {
    CountedMono& made = CountedMono::Instance();
    EXPECT_EQ(made.Object().name, "CountedMono");
    std::vector<std::thread> readers;
    std::vector<CountedMono*> seen(4);
    for (size_t reader = 0; reader < seen.size(); ++reader)
        readers.emplace_back([reader, &seen] { seen[reader] = &CountedMono::Instance(); });
    for (std::thread& reader : readers)
        reader.join();
    for (CountedMono* instance : seen)
        EXPECT_EQ(instance, &made);
    EXPECT_EQ(inits, 1);

    // Destroyed from outside, it counts as absent, and the next read makes a fresh one.
    made.Object().Destroy();
    RunFrames(1);
    EXPECT_EQ(Scene::Get().FindAll<CountedMono>().size(), 0u);
    CountedMono::CreateInstance();
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(Scene::Get().FindAll<CountedMono>().size(), 1u);
}

} // namespace
