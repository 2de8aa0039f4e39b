/*
 * Steps a routine under the control of `State`, which is checked again after each wait, so a
 * change takes effect only then.
 */
#include "game/core/CoroutineItem.h"

REGISTER_COMPONENT(CoroutineItem);

Routine CoroutineItem::Body(std::shared_ptr<Routine> routine) {
    while (State == CoroutineState::WAITTING)
        co_await NextFrame();
    while (State == CoroutineState::RUNNING) {
        if (!routine || !routine->Resume()) {
            State = CoroutineState::STOP;
            co_return;
        }
        const Wait wait = routine->CurrentWait();
        co_await wait;
    }
}
