#pragma once

#include "engine/base/Ref.h"

#include <any>
#include <vector>

/// Base of every event object. Each one joins `EventList` when made and leaves it when destroyed; events of the
/// hubs live for the process.
class IResease : public Referable {
public:
    IResease();
    ~IResease() override;

    /// Every live event object, in order of creation. Main thread only.
    static const std::vector<IResease*>& EventList() { return eventList(); }

    /// Removes one occurrence of the listener when it is of this event's listener type; anything else removes
    /// nothing.
    virtual void Resease(const std::any& func) = 0;
    virtual void RemoveAllListeners() = 0;

private:
    // Never destroyed, so that events in static storage may leave it at any point of the process's exit.
    static std::vector<IResease*>& eventList();
};
