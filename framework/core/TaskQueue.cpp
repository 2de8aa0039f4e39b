/*
 * Dispatch moves the front task into currentTask and lets PollCurrent decide whether the frame
 * ends. A task that is still working or has just finished ends it; a throw clears currentTask, and
 * the loop takes the next one.
 */
#include "framework/core/TaskQueue.h"

#include "engine/base/Log.h"

#include <algorithm>

void TaskQueue::PushTask(std::shared_ptr<ITask> task) {
    if (std::ranges::find(tasks, task) == tasks.end())
        tasks.push_back(std::move(task));
}

void TaskQueue::Dispatch() {
    for (;;) {
        if (!currentTask) {
            if (tasks.empty())
                return;
            currentTask = std::move(tasks.front());
            tasks.pop_front();
            if (!currentTask)
                continue;
        }
        // False comes back only after a throw, so several failing tasks in a row are dropped
        // within one call.
        if (PollCurrent())
            return;
    }
}

bool TaskQueue::PollCurrent() {
    // The local keeps the task alive should it clear the queue from inside.
    const std::shared_ptr<ITask> task = currentTask;
    try {
        if (!task->work())
            return true;
        // Inside the try as well, so a throw from here also drops the task, although its work had
        // finished.
        task->workComplate();
        currentTask = nullptr;
        return true;
    } catch (const std::exception& error) {
        Log::Error("A queued task failed: {0}", error.what());
    } catch (...) {
        Log::Error("A queued task failed with an unknown exception");
    }
    currentTask = nullptr;
    return false;
}
