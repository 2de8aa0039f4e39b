#pragma once

#include "framework/core/IState.h"

/// The state after the SDK login (id 1): it queues the server tables that play needs, one after the other, moving
/// the loading bar as each arrives, and then lets the start-up splash ad play before the game state.
class LoginState final : public IState {
public:
    static constexpr int stateId = 1;

    int GetStateId() const override { return stateId; }

    /// Queues the table tasks.
    void OnEnter(const std::shared_ptr<StateEvent>& data) override;
    void OnExecute(const std::shared_ptr<StateEvent>& /*data*/) override {}
    void OnExit(const std::shared_ptr<StateEvent>& /*data*/) override {}

    /// The start-up splash ad, when its counter lets it through; then the game state.
    static void PlaySplashAd();

    /// Sets the loading bar, when the loading screen is still open.
    static void SetProgress(float value);
};
