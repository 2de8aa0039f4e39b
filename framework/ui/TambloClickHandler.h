#pragma once

#include "engine/base/Event.h"
#include "engine/ui/PointerHandler.h"
#include "framework/core/Scheduler.h"

/// The pointer events of a UI graphic as events that anyone may listen to, with a repeating long press: held
/// for 1 s of game time, `onLongDown` is raised, then every 0.1 s until the pointer is released, also after it has
/// slid off the graphic. Get one with `TambloClickEventer::Get`.
class TambloClickHandler : public Component,
                           public PointerClickHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler {
public:
    static constexpr float longPressDelay = 1;
    static constexpr float longPressInterval = 0.1f;

    Event<PointerEventData&> onClick;
    Event<PointerEventData&> onEnter;
    Event<PointerEventData&> onExit;
    Event<PointerEventData&> onDown;
    Event<PointerEventData&> onUp;
    Event<PointerEventData&> onLongDown;

    /// The running long-press timer; empty between presses.
    std::shared_ptr<Scheduler> scheduler;

    void OnPointerClick(PointerEventData& eventData) override { onClick.Invoke(eventData); }
    void OnPointerEnter(PointerEventData& eventData) override { onEnter.Invoke(eventData); }
    void OnPointerExit(PointerEventData& eventData) override { onExit.Invoke(eventData); }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDestroy() override { StopTimer(); }

private:
    void StopTimer();

    /// The pointer as it was pressed, handed to every long-press tick.
    PointerEventData pressData;
};
