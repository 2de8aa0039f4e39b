#pragma once

#include "engine/base/Ref.h"
#include "framework/core/IState.h"
#include "game/bridge/AdConfigData.h"
#include "game/bridge/ESdkLoginCode.h"

#include <memory>

/// The risk-control state (id 100) between the splash and the login: entering it starts the SDK's login chain,
/// whose one result code comes to `OnZephRLogin` on the main thread. It stays until the login completes; every
/// failure is a dialog. A late answer of the SDK, after the state has gone, does nothing.
class ZephRState final : public IState, public LogicObject {
public:
    static constexpr int stateId = 100;

    int GetStateId() const override { return stateId; }
    void OnEnter(const std::shared_ptr<StateEvent>& data) override;
    void OnExecute(const std::shared_ptr<StateEvent>& /*data*/) override {}
    void OnExit(const std::shared_ptr<StateEvent>& /*data*/) override {}

    /// Shows the code's dialog, or runs the login-complete steps.
    void OnZephRLogin(ESdkLoginCode loginCode);

    /// Does nothing; kept for the ad table's rows.
    void AddAdEvent(const AdConfigData& /*data*/) {}

    /// The dialog text of a failed login; empty for the codes that change nothing.
    static std::string_view TextFor(ESdkLoginCode loginCode);

    /// Uploads the player's eCPM, then refreshes the server tables.
    static void OnEcpm(double ecpm);

    /// Fetches the server tables again, each handed to its owner.
    static void UpdateConfig();

private:
    void OnLoginComplate();
};
