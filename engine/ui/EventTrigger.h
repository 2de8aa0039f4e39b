#pragma once

#include "engine/base/Event.h"
#include "engine/ui/PointerHandler.h"

#include <memory>

NAMED_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Scroll,
           InitializePotentialDrag, BeginDrag, EndDrag);

/// Runs callbacks for the pointer events on its object, by kind, so that an object needs no component of its
/// own to take them: a board tile, a tutorial's tap catcher. It takes every kind of event, and so also presses
/// and drags that have no entry.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler,
                     public ScrollHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public EndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };

    /// In the order in which they run; an entry may be shared with whoever is to remove it.
    std::vector<std::shared_ptr<Entry>> triggers;

    /// Appends an entry of the kind with the one callback, and gives it for removal.
    std::shared_ptr<Entry> Add(EventTriggerType eventID, Action<PointerEventData&> callback);

    /// Nothing when the entry is not there.
    void Remove(const std::shared_ptr<Entry>& entry);

    void OnPointerEnter(PointerEventData& eventData) override { Raise(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Raise(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Raise(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Raise(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Raise(EventTriggerType::PointerClick, eventData); }
    void OnDrag(PointerEventData& eventData) override { Raise(EventTriggerType::Drag, eventData); }
    void OnScroll(PointerEventData& eventData) override { Raise(EventTriggerType::Scroll, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Raise(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Raise(EventTriggerType::BeginDrag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Raise(EventTriggerType::EndDrag, eventData); }

private:
    void Raise(EventTriggerType eventID, PointerEventData& eventData);
};
