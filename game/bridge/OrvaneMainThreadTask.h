#pragma once

#include "engine/base/Action.h"
#include "game/bridge/SdkSingletonMono.h"

#include <deque>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

/// Brings work from other threads, such as the SDK's answers, to the main thread: actions run in the order in
/// which they were posted, one per frame, after the frame's updates. Make it on the main thread before any other
/// thread posts to it.
class OrvaneMainThreadTask final : public SdkSingletonMono<OrvaneMainThreadTask> {
public:
    void Init() override;

    /// Queues the action; an empty one is ignored. Any thread may call this.
    void Runnable(Action<> cb);

    /// Queues the action from a thread that must not make the queue, such as Java's: when there is no queue,
    /// the action is dropped with an error line.
    static void Post(Action<> cb);

    /// Lets go of the state on the main thread at the end of this or the next frame, so that what it holds (a
    /// screen kept by a callback) never ends on a Java thread. This takes no turn from the actions. Without a
    /// queue the state goes at once. Any thread may call this.
    template <class... State>
    static void DropOnMainThread(State&&... state) {
        auto kept = std::make_shared<std::tuple<std::decay_t<State>...>>(std::forward<State>(state)...);
        if (OrvaneMainThreadTask* queue = Existing())
            queue->Keep(std::move(kept));
    }

    /// How many actions wait; for tests and diagnostics.
    size_t PendingCount() const;

protected:
    void LateUpdate() override;

private:
    void Keep(std::shared_ptr<const void> state);

    /// Guards `callbacks` and `doomed`; never held while an action runs or state ends.
    mutable std::mutex callbacksMutex;
    std::deque<Action<>> callbacks;
    std::vector<std::shared_ptr<const void>> doomed;
};
