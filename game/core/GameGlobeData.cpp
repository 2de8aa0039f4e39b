/*
 * Keeps the local balance and stage in step with the game's events and stores the login record as
 * JSON. `InitGameData` sets the starting values, and each next-stage event then moves the stage on
 * through `UpdatePlayerData`.
 */
#include "game/core/GameGlobeData.h"

#include "engine/base/Log.h"
#include "framework/core/LocalStore.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/currency/CurrencyPanelScreen.h"

void GameGlobeData::Init() {
    SingletonTemplate::Init();
    EventManagerEx::OnGameNextStage.AddEventListener({this, &GameGlobeData::UpdatePlayerData});
}

std::optional<LoginData> GameGlobeData::GetGlobeData() const {
    LocalStore& store = LocalStore::Instance();
    if (!store.IsHasKey(LocalDataConst::GLOBEDATA))
        return std::nullopt;
    try {
        return store.GetAnyData<LoginData>(LocalDataConst::GLOBEDATA);
    } catch (const JsonError& error) {
        Log::Error("The stored login record cannot be read ({0}); a fresh one stands in", error.what());
        // Returning a record here, not none, lets callers tell unreadable data from a missing key.
        return LoginData{};
    }
}

void GameGlobeData::SetGlobeData(const LoginData& data) {
    LocalStore::Instance().SetAnyData(LocalDataConst::GLOBEDATA, data);
}

Ref<SceneObject> GameGlobeData::GetCurrencyRedPackPos() {
    if (commonRedPos)
        return commonRedPos;
    // Nothing is cached while the bar or its view is missing, so a later call tries again.
    if (const auto bar = GameUIManager::Instance().GetUI<CurrencyPanelScreen>())
        if (const Ref<CurrencyPanelCtrl> view = bar->View<CurrencyPanelCtrl>())
            commonRedPos = view->redpackPos;
    return commonRedPos;
}

void GameGlobeData::UpdatePlayerData() {
    const int taken = stage;
    // Counts up before `SetValue` runs its hook: with `stage` at 3, `playerStage` gets 3 while
    // `stage` already reads 4.
    stage = taken + 1;
    playerStage.SetValue(taken);
}

void GameGlobeData::InitGameData(const Action<>& cb) {
    currencyData.SetValue(mm);
    playerStage.SetValue(1);
    cb();
}

void GameGlobeData::UpdataData_Red(const std::string& /*reason*/) {}
