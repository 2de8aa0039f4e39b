#include "game/bridge/Ticker.h"

#include <algorithm>

void Ticker::Register(Action<> action) {
    if (std::find(actions.begin(), actions.end(), action) == actions.end())
        actions.push_back(std::move(action));
}

void Ticker::UnRegister(const Action<>& action) {
    if (const auto found = std::find(actions.begin(), actions.end(), action); found != actions.end())
        actions.erase(found);
}

void Ticker::ClearAction() {
    actions.clear();
}

void Ticker::StartTick() {
    isRunning = true;
    loop.Stop();
    loop = StartRoutine(Tick());
}

void Ticker::StopTick() {
    isRunning = false;
    loop.Stop();
}

Routine Ticker::Tick() {
    while (isRunning) {
        // A copy, so that an action may unregister itself or stop the ticker.
        const std::vector<Action<>> round = actions;
        for (const Action<>& action : round) {
            if (!isRunning)
                co_return;
            action();
        }
        co_await WaitForSeconds(interval);
    }
}
