/*
 * Holds a locked queue that any thread fills and `LateUpdate` empties by one action per frame,
 * next to a second list of state that only has to end on the main thread.
 */
#include "game/bridge/OrvaneMainThreadTask.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(OrvaneMainThreadTask);

// Drops waiting actions only; state in `doomed` stays until the next `LateUpdate`.
void OrvaneMainThreadTask::Init() {
    const std::lock_guard lock(callbacksMutex);
    callbacks.clear();
}

void OrvaneMainThreadTask::Runnable(Action<> cb) {
    if (!cb)
        return;
    const std::lock_guard lock(callbacksMutex);
    callbacks.push_back(std::move(cb));
}

void OrvaneMainThreadTask::Post(Action<> cb) {
    if (OrvaneMainThreadTask* queue = Existing())
        queue->Runnable(std::move(cb));
    else
        Log::Error("An answer from another thread came while there is no OrvaneMainThreadTask; it is dropped");
}

size_t OrvaneMainThreadTask::PendingCount() const {
    const std::lock_guard lock(callbacksMutex);
    return callbacks.size();
}

void OrvaneMainThreadTask::Keep(std::shared_ptr<const void> state) {
    const std::lock_guard lock(callbacksMutex);
    doomed.push_back(std::move(state));
}

void OrvaneMainThreadTask::LateUpdate() {
    // Both end here, on the main thread, after the lock is released.
    std::vector<std::shared_ptr<const void>> ending;
    Action<> oldest;
    {
        const std::lock_guard lock(callbacksMutex);
        // Taken before the check for an empty queue, so state is released even in a frame that has
        // no action to run.
        ending.swap(doomed);
        if (callbacks.empty())
            return;
        // Moved out under the lock but run after it, so an action may post another one without a
        // deadlock.
        oldest = std::move(callbacks.front());
        callbacks.pop_front();
    }
    // The action has already left the queue, so one that throws is logged and not tried again, and
    // the next one runs as usual.
    try {
        oldest();
    } catch (const std::exception& error) {
        Log::Error("OrvaneMainThreadTask error:{0}", error.what());
    } catch (...) {
        Log::Error("OrvaneMainThreadTask error:an exception of unknown type");
    }
}
