#include "engine/ui/EventTrigger.h"

#include <algorithm>

REGISTER_COMPONENT(EventTrigger);

std::shared_ptr<EventTrigger::Entry> EventTrigger::Add(EventTriggerType eventID, Action<PointerEventData&> callback) {
    auto entry = std::make_shared<Entry>();
    entry->eventID = eventID;
    entry->callback.AddListener(std::move(callback));
    triggers.push_back(entry);
    return entry;
}

void EventTrigger::Remove(const std::shared_ptr<Entry>& entry) {
    std::erase(triggers, entry);
}

void EventTrigger::Raise(EventTriggerType eventID, PointerEventData& eventData) {
    // A callback may add or remove entries; this event goes to the entries as they stood.
    const std::vector<std::shared_ptr<Entry>> entries = triggers;
    for (const std::shared_ptr<Entry>& entry : entries)
        if (entry->eventID == eventID)
            entry->callback.Invoke(eventData);
}
