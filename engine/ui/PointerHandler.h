#pragma once

#include "engine/ui/PointerEventData.h"

// The interfaces through which components take pointer events. The event system sends an event to the nearest
// object, from the one under the pointer upwards, that has an enabled component with the interface; every such
// component on that object receives it. Enter and exit go to each object between the old and the new target
// and their common ancestor.

class PointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Goes to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A press and a release on the same handler, with no drag between them.
class PointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Sent on the press to the handler that would take a drag, before the drag is certain.
class InitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~InitializePotentialDragHandler() = default;
};

class BeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~BeginDragHandler() = default;
};

/// An object takes drags when it has this; begin and end are optional.
class DragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~DragHandler() = default;
};

class EndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~EndDragHandler() = default;
};

/// The mouse wheel, over the object.
class ScrollHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;

protected:
    ~ScrollHandler() = default;
};
