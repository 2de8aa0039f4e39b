#pragma once

#include "engine/base/Action.h"
#include "game/bridge/SdkSingletonMono.h"

#include <deque>
#include <mutex>

/// Brings work from other threads, such as the SDK's answers, to the main thread: actions run in the order in
/// which they were posted, one per frame, after the frame's updates. Make it on the main thread before any other
/// thread posts to it.
class OrvaneMainThreadTask final : public SdkSingletonMono<OrvaneMainThreadTask> {
public:
    void Init() override;

    /// Queues the action; an empty one is ignored. Any thread may call this.
    void Runnable(Action<> cb);

    /// How many actions wait; for tests and diagnostics.
    size_t PendingCount() const;

protected:
    void LateUpdate() override;

private:
    /// Guards `callbacks`, never held while an action runs.
    mutable std::mutex callbacksMutex;
    std::deque<Action<>> callbacks;
};
