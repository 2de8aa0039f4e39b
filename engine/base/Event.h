#pragma once

#include "engine/base/Action.h"

#include <vector>

/// Counts the listeners of all events, so that a leak shows in the driver's statistics.
class ListenerCount {
public:
    static int Total() { return total; }

protected:
    static inline int total = 0;
};

/// A list of listeners, called in the order of adding. A broadcast runs over the list as it stood when the
/// broadcast began; a listener that throws ends it. Main thread only.
template <class... Arguments>
class Event : ListenerCount {
public:
    using Listener = Action<Arguments...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { RemoveAllListeners(); }

    void AddListener(Listener listener) {
        if (!listener)
            return;
        auto longer = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        longer->push_back(std::move(listener));
        listeners = std::move(longer);
        ++total;
    }

    /// Removes the last-added listener that equals this one, if any.
    void RemoveListener(const Listener& listener) {
        for (int index = Count() - 1; index >= 0; --index) {
            if ((*listeners)[index] == listener) {
                auto shorter = std::make_shared<List>(*listeners);
                shorter->erase(shorter->begin() + index);
                listeners = std::move(shorter);
                --total;
                return;
            }
        }
    }

    void RemoveAllListeners() {
        total -= Count();
        listeners = nullptr;
    }

    int Count() const { return listeners ? static_cast<int>(listeners->size()) : 0; }

    void Invoke(Arguments... arguments) const {
        if (const std::shared_ptr<const List> snapshot = listeners)
            for (const Listener& listener : *snapshot)
                listener(arguments...);
    }

private:
    using List = std::vector<Listener>;
    std::shared_ptr<const List> listeners;
};
