/*
 * Passes pointer events on to listeners and times the long press, with at most one timer kept per
 * handler.
 */
#include "framework/ui/TambloClickHandler.h"

REGISTER_COMPONENT(TambloClickHandler);

void TambloClickHandler::OnPointerDown(PointerEventData& eventData) {
    onDown.Invoke(eventData);
    // A second press before the release restarts the timer instead of leaving the first one
    // running.
    StopTimer();
    pressData = eventData;
    // The timer scales its interval by the time scale of this moment.
    scheduler = Scheduler::Get(this, -1, longPressInterval, Weak([this] { onLongDown.Invoke(pressData); }));
    scheduler->SetDaley(longPressDelay).StartScheduler();
}

void TambloClickHandler::OnPointerUp(PointerEventData& eventData) {
    onUp.Invoke(eventData);
    StopTimer();
}

void TambloClickHandler::StopTimer() {
    if (scheduler)
        scheduler->StopScheduler();
    scheduler = nullptr;
}
