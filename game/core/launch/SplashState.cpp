/*
 * Brings the managers into being on entry and leaves the state within the same call, so they exist
 * before the SDK login begins.
 */
#include "game/core/launch/SplashState.h"

#include "engine/base/Log.h"
#include "framework/core/StateMachine.h"
#include "game/bridge/ZephRState.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/backend/GetGameDataControl.h"

void SplashState::OnEnter(const std::shared_ptr<StateEvent>& /*data*/) {
    Log::Info("Enter");
    // The returned references are dropped; the calls serve only to create the instances.
    GameManager::Instance();
    GameDataManager::Instance();
    GetGameDataControl::Instance();
    StateMachine::Instance().ChangeState<ZephRState>();
}
