#include "framework/core/EventManager.h"

#include "engine/Engine.h"

// Listeners may point into the scene, so none of them may wait for the static destructors.
REGISTER_AT_START_UP(Engine::AtEveryShutdown(&EventManager::ClearAllEvent));

void EventManager::ClearAllEvent() {
    // A listener's destructor could in principle make an event, so the list is walked by index.
    const std::vector<IResease*>& events = IResease::EventList();
    for (size_t index = 0; index < events.size(); ++index)
        events[index]->RemoveAllListeners();
}

void EventManager::ClearAllSprotoEvent() {
    for (const auto& [type, event] : sprotoEventList)
        event->RemoveAllListeners();
}
