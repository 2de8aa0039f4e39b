/*
 * Feeds scripted tasks to the TaskQueue and compares the journal they write, in which a bar ends
 * each frame. A Polled task notes every poll and its completion, while DispatchFrames drives the
 * queue; a frame here is one Dispatch call, without the engine running. The lists show that a task
 * is polled until it is done before the next one starts, and that a finished task uses up its
 * frame while a failed one does not.
 */
#include "framework/core/TaskQueue.h"

#include "tests/support/EngineTest.h"

namespace {

using TaskQueueTest = EngineTest;

/// Done at the given poll; throws at it instead when asked to.
struct Polled : ITask {
    std::string name;
    // Borrowed from the test, so it has to outlive the queued task.
    std::vector<std::string>* journal;
    int doneAtPoll = 1;
    bool shouldThrow = false;
    int polls = 0;

    Polled(std::string name, std::vector<std::string>& journal, int doneAtPoll = 1, bool shouldThrow = false)
        : name(std::move(name)), journal(&journal), doneAtPoll(doneAtPoll), shouldThrow(shouldThrow) {}

    bool work() override {
        journal->push_back(name);
        // With doneAtPoll at 3, polls 1 and 2 return false and the third goes on. The count is
        // never reset, so a task queued again after finishing is done at its first poll.
        if (++polls < doneAtPoll)
            return false;
        if (shouldThrow)
            throw std::runtime_error(name + " failed");
        return true;
    }

    void workComplate() override { journal->push_back(name + " done"); }
};

/// Runs one dispatch per frame and notes where each frame ends.
std::vector<std::string> DispatchFrames(int count, std::vector<std::string>& journal) {
    for (int frame = 0; frame < count; ++frame) {
        TaskQueue::Instance().Dispatch();
        journal.push_back("|");
    }
    // This copies the whole journal, including entries made before the call.
    return journal;
}

} // namespace

TEST_F(TaskQueueTest, TasksRunOneAfterAnotherAFrameApart) {
    std::vector<std::string> journal;
    TaskQueue& queue = TaskQueue::Instance();
    queue.PushTask(std::make_shared<Polled>("slow", journal, 3));
    // A null task is ignored and costs no frame.
    queue.PushTask(nullptr);
    queue.PushTask(std::make_shared<Polled>("quick", journal));
    EXPECT_THAT(DispatchFrames(6, journal), testing::ElementsAre("slow", "|", "slow", "|", "slow", "slow done", "|",
                                                                 "quick", "quick done", "|", "|", "|"));
}

TEST_F(TaskQueueTest, AThrowingTaskIsDroppedAndTheNextPolledInTheSameFrame) {
    std::vector<std::string> journal;
    TaskQueue& queue = TaskQueue::Instance();
    queue.PushTask(std::make_shared<Polled>("broken", journal, 2, true));
    queue.PushTask(std::make_shared<Polled>("next", journal));
    EXPECT_THAT(DispatchFrames(3, journal),
                testing::ElementsAre("broken", "|", "broken", "next", "next done", "|", "|"));
    EXPECT_EQ(log.TakeErrors("broken failed"), 1);
}

TEST_F(TaskQueueTest, OnlyAWaitingTaskIsRefusedWhenQueuedAgain) {
    std::vector<std::string> journal;
    TaskQueue& queue = TaskQueue::Instance();
    const auto first = std::make_shared<Polled>("first", journal, 2);
    const auto second = std::make_shared<Polled>("second", journal);
    queue.PushTask(first);
    queue.PushTask(second);
    queue.PushTask(second);
    queue.Dispatch();
    // The first task has been polled and no longer waits, so it is accepted again; with the second
    // that makes two waiting.
    queue.PushTask(first);
    EXPECT_EQ(queue.WaitingCount(), 2);
    EXPECT_THAT(DispatchFrames(3, journal), testing::ElementsAre("first", "first", "first done", "|", "second",
                                                                 "second done", "|", "first", "first done", "|"));
}
