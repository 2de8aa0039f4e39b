#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/SingletonTemplate.h"
#include "game/bridge/EcpmPlayer.h"
#include "game/core/CurrencyData.h"
#include "game/core/LoginData.h"
#include "game/core/PlayerCurStage.h"

#include <optional>
#include <vector>

/// The game's locally kept values: the balance and stage whose changes are broadcast, the landing point of
/// flying red packets and the local login record. Main thread only.
class GameGlobeData : public SingletonTemplate<GameGlobeData> {
public:
    /// The cached object whose transform is the landing point of flying red packets.
    Ref<SceneObject> commonRedPos;

    /// The local cash balance in yuan.
    CurrencyData currencyData;
    PlayerCurStage playerStage;

    /// The player's eCPM, against which the withdrawal tiers are filtered.
    EcpmPlayer ecpm;

    /// Accumulated login days and the user level, compared with the withdrawal tiers.
    int loginDays = 1;
    int userLevel = 10;
    std::vector<int> canWithdrawIds;

    /// The starting balance in yuan that `InitGameData` sets.
    double mm = 1.53;

    /// The stage that the next `UpdatePlayerData` hands to `playerStage`.
    int stage = 1;

    /// Listens to `EventManagerEx::OnGameNextStage` with `UpdatePlayerData`.
    void Init() override;

    /// The record stored under "GLOBEDATA"; none when the key is absent. A stored text that cannot be read
    /// gives a fresh record, with an error line.
    std::optional<LoginData> GetGlobeData() const;

    /// Stores the record under "GLOBEDATA"; the preferences are saved at once.
    void SetGlobeData(const LoginData& data);

    /// The landing point of flying red packets, taken from the open currency bar when none is cached or the
    /// cached one is gone; empty when no currency bar gives one.
    Ref<SceneObject> GetCurrencyRedPackPos();

    /// Hands `stage` to `playerStage`, then counts `stage` up.
    void UpdatePlayerData();

    /// Sets the starting balance and stage 1, then calls `cb`. It does not reset `stage`.
    void InitGameData(const Action<>& cb);

    /// Does nothing.
    void UpdataData_Red(const std::string& reason);
};
