#pragma once

#include "engine/base/Action.h"
#include "game/bridge/SdkSingletonMono.h"

#include <vector>

/// Runs its registered actions every `interval` seconds, the first round at once. At most one loop runs. An
/// action that throws ends the loop; the actions stay registered.
class Ticker final : public SdkSingletonMono<Ticker> {
public:
    /// Seconds between rounds.
    float interval = 5;
    bool isRunning = true;
    std::vector<Action<>> actions;

    /// Appends the action unless it is already there.
    void Register(Action<> action);
    void UnRegister(const Action<>& action);
    void ClearAction();

    /// Stops a running loop and starts a new one.
    void StartTick();
    void StopTick();

private:
    Routine Tick();

    RoutineHandle loop;
};
