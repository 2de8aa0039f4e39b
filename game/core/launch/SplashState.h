#pragma once

#include "framework/core/IState.h"

/// The first state of the start-up road (id 0): it makes the game's managers and hands over to the SDK login.
class SplashState final : public IState {
public:
    static constexpr int stateId = 0;

    int GetStateId() const override { return stateId; }

    /// Makes `GameManager`, `GameDataManager` and `GetGameDataControl`, in this order, then changes to the SDK
    /// login state.
    void OnEnter(const std::shared_ptr<StateEvent>& data) override;
    void OnExecute(const std::shared_ptr<StateEvent>& /*data*/) override {}
    void OnExit(const std::shared_ptr<StateEvent>& /*data*/) override {}
};
