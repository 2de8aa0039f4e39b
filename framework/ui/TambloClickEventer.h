#pragma once

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/TambloClickHandler.h"

/// Listening to the pointer on any object.
namespace TambloClickEventer {

/// The click handler on the graphic's object, added when missing.
Ref<TambloClickHandler> Get(Graphic& graphic);

/// Appends an entry of the kind that calls `callback` to the object's event trigger (added when missing), and
/// gives it for removal.
std::shared_ptr<EventTrigger::Entry> AddTriggersListener(SceneObject& obj, EventTriggerType eventID,
                                                         Action<PointerEventData&> callback);

/// Takes the entry off the object's event trigger (added when missing); nothing when it is not there.
void RemoveTriggersListener(SceneObject& obj, const std::shared_ptr<EventTrigger::Entry>& entry);

} // namespace TambloClickEventer
