#pragma once

#include "framework/core/ITask.h"
#include "framework/core/SingletonTemplate.h"

#include <deque>
#include <memory>

/// Strictly serial work, polled once per frame. A task is polled until its `work` returns true, and the next one
/// is first polled at the following dispatch. A task that throws is dropped with an error, and the next one is
/// polled at once. Main thread only.
class TaskQueue : public SingletonTemplate<TaskQueue> {
public:
    /// Queues the task, unless that same object is already waiting in the queue. The task being polled is no
    /// longer waiting, so pushing it queues it for another run.
    void PushTask(std::shared_ptr<ITask> task);

    /// Polls the current task, or the next one; once per frame.
    void Dispatch();

    const std::shared_ptr<ITask>& CurrentTask() const { return currentTask; }
    int WaitingCount() const { return static_cast<int>(tasks.size()); }

private:
    /// True when the dispatch is over for this frame.
    bool PollCurrent();

    std::deque<std::shared_ptr<ITask>> tasks;
    std::shared_ptr<ITask> currentTask;
};
