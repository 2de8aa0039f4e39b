#pragma once

#include "framework/core/IState.h"

/// The playing state (id 2): the camera fitted to tall screens, the hub's screens, the music, and the board
/// asked for.
class GameState final : public IState {
public:
    static constexpr int stateId = 2;

    /// Screens narrower than this, as width over height, get a wider view.
    static constexpr float narrowRatio = 0.522f;

    /// 750 / 1624, the canvas's own ratio.
    static constexpr float canvasRatio = 0.46182266f;

    int GetStateId() const override { return stateId; }
    void OnEnter(const std::shared_ptr<StateEvent>& data) override;
    void OnExecute(const std::shared_ptr<StateEvent>& /*data*/) override {}
    void OnExit(const std::shared_ptr<StateEvent>& /*data*/) override {}

    /// The main camera's orthographic size for a screen of that ratio, from the camera's first size.
    static float FittedSize(float firstSize, float ratio);
};
