#pragma once

#include "engine/scene/Component.h"

#include <memory>

/// The state of one routine run by a `CoroutineCtrl`, on a scene object of its own.
class CoroutineItem : public Component {
public:
    NAMED_MEMBER_ENUM(CoroutineState, WAITTING = 0, RUNNING = 1, PASUED = 2, STOP = 3);

    CoroutineState State = CoroutineState::WAITTING;

    /// Waits while the state is `WAITTING`, then steps the routine while it is `RUNNING`, waiting wherever it
    /// waits. Its end sets `STOP`; any other state ends the body at its next step and leaves the routine where it
    /// stood, so that it may go on later.
    Routine Body(std::shared_ptr<Routine> routine);
};
