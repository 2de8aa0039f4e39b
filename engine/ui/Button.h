#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

/// A control that does something when clicked.
class Button : public Selectable, public PointerClickHandler {
public:
    /// Raised on each click while the button is interactable: the template's bound methods, then the listeners.
    SceneEvent onClick;

    COMPONENT_FIELDS(Selectable, onClick)

    /// Raises `onClick` when the button is interactable and enabled on an active object.
    void OnPointerClick(PointerEventData& eventData) override;

    /// Clicks the button from code, under the same conditions.
    void Press();
};
