/*
 * Finds or adds the component that a listener needs on an object, then adds or removes the
 * listener there.
 */
#include "framework/ui/TambloClickEventer.h"

#include "framework/core/PelmoEx.h"

Ref<TambloClickHandler> TambloClickEventer::Get(Graphic& graphic) {
    return PelmoEx::AddAndGetComponent<TambloClickHandler>(graphic.Object());
}

std::shared_ptr<EventTrigger::Entry> TambloClickEventer::AddTriggersListener(SceneObject& obj, EventTriggerType eventID,
                                                                             Action<PointerEventData&> callback) {
    // The entry is the key for removal, so a caller that drops it cannot take the listener off
    // through `RemoveTriggersListener`.
    return PelmoEx::AddAndGetComponent<EventTrigger>(obj)->Add(eventID, std::move(callback));
}

void TambloClickEventer::RemoveTriggersListener(SceneObject& obj, const std::shared_ptr<EventTrigger::Entry>& entry) {
    PelmoEx::AddAndGetComponent<EventTrigger>(obj)->Remove(entry);
}
