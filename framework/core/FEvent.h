#pragma once

#include "engine/base/Event.h"
#include "framework/core/EventHelper.h"

/// An event object with up to four arguments. A listener is an `Action`: one made from a target and a method
/// equals any other of that target and method, so a fresh one removes it; a lambda is removed through its own
/// copy or its `EventHelper`.
///
/// A broadcast calls the listeners in the order of adding, over the list as it stood when the broadcast began.
/// The same listener may be added twice and then runs twice. A listener that throws ends the broadcast, and the
/// exception reaches the raiser. Main thread only.
template <class... Arguments>
class FEvent final : public IResease {
    static_assert(sizeof...(Arguments) <= 4, "an event takes at most four arguments");

public:
    using Listener = Action<Arguments...>;

    void AddEventListener(Listener listener) { _action.AddListener(std::move(listener)); }

    /// Removes the last-added occurrence of an equal listener, if any.
    void RemoveListener(const Listener& listener) { _action.RemoveListener(listener); }

    void RemoveAllListeners() override { _action.RemoveAllListeners(); }

    /// Adds the listener and returns the handle that removes it again.
    EventHelper Register(Listener listener) {
        AddEventListener(listener);
        return EventHelper(*this, std::move(listener));
    }

    void Resease(const std::any& func) override {
        if (const auto* listener = std::any_cast<Listener>(&func))
            RemoveListener(*listener);
    }

    void BroadcastMessage(Arguments... arguments) const { _action.Invoke(std::forward<Arguments>(arguments)...); }

private:
    Event<Arguments...> _action;
};
