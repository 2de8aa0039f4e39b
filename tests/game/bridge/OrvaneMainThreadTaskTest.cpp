#include "game/bridge/OrvaneMainThreadTask.h"

#include "game/bridge/SdkAnswerProxy.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace {

using OrvaneMainThreadTaskTest = EngineTest;

TEST_F(OrvaneMainThreadTaskTest, ActionsFromSeveralThreadsRunOnePerFrameInTheirOrder) {
    constexpr int threadCount = 4;
    constexpr int postsPerThread = 25;
    OrvaneMainThreadTask::CreateInstance();
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> posters;
    posters.reserve(threadCount);
    for (int poster = 0; poster < threadCount; ++poster)
        posters.emplace_back([poster, &ran] {
            for (int post = 0; post < postsPerThread; ++post)
                OrvaneMainThreadTask::Instance().Runnable([poster, post, &ran] { ran.emplace_back(poster, post); });
        });
    for (std::thread& poster : posters)
        poster.join();

    for (int frame = 1; frame <= threadCount * postsPerThread; ++frame) {
        RunFrames(1);
        ASSERT_EQ(ran.size(), static_cast<size_t>(frame));
    }
    RunFrames(1);
    EXPECT_EQ(ran.size(), static_cast<size_t>(threadCount * postsPerThread));
    std::vector<int> next(threadCount, 0);
    for (const auto& [poster, post] : ran)
        EXPECT_EQ(post, next[poster]++) << "poster " << poster;
}

TEST_F(OrvaneMainThreadTaskTest, AThrowingActionIsLoggedAndTheNextRunsAFrameLater) {
    OrvaneMainThreadTask& queue = OrvaneMainThreadTask::Instance();
    int ran = 0;
    queue.Runnable([] { throw std::runtime_error("the answer was broken"); });
    queue.Runnable(nullptr);
    queue.Runnable([&ran] { ++ran; });
    EXPECT_EQ(queue.PendingCount(), 2u);
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("OrvaneMainThreadTask error:the answer was broken"), 1);
    EXPECT_EQ(ran, 0);
    RunFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(OrvaneMainThreadTaskTest, TheQueueLivesOnAnObjectOfItsOwnAndIsRemadeAfterItsEnd) {
    OrvaneMainThreadTask& first = OrvaneMainThreadTask::Instance();
    EXPECT_EQ(first.Object().name, "OrvaneMainThreadTask");
    EXPECT_EQ(&OrvaneMainThreadTask::Instance(), &first);
    OrvaneMainThreadTask::DestroyInstance();
    RunFrames(1);
    int ran = 0;
    OrvaneMainThreadTask::Instance().Runnable([&ran] { ++ran; });
    RunFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(OrvaneMainThreadTaskTest, AProxyReleasedOnAJavaThreadLetsGoOfItsStateOnTheMainThread) {
    OrvaneMainThreadTask::CreateInstance();
    std::optional<std::thread::id> endedOn;
    struct Probe {
        std::optional<std::thread::id>* endedOn;
        ~Probe() { *endedOn = std::this_thread::get_id(); }
    };
    auto probe = std::make_shared<Probe>(&endedOn);
    auto proxy =
        std::make_shared<SdkAnswerProxy>(SdkAnswerProxy::Handlers{{"onSuccess", [probe](const JavaArguments&) {}}});
    probe.reset();
    std::thread([proxy = std::move(proxy)]() mutable { proxy.reset(); }).join();
    EXPECT_EQ(endedOn, std::nullopt);
    RunFrames(1);
    EXPECT_EQ(endedOn, std::this_thread::get_id());
}

} // namespace
