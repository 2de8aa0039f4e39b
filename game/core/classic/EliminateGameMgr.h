#pragma once

#include "engine/base/Math.h"
#include "framework/core/SingletonMono.h"
#include "game/core/classic/EliminateGameData.h"
#include "game/core/classic/PassLevel_Old.h"

#include <memory>

class MapController;

/// The older board's manager: it brings up the map asset once, ends each level with the pass banner and goes
/// straight on to a new map. It keeps no score and posts nothing. Main thread only.
class EliminateGameMgr : public SingletonMono<EliminateGameMgr> {
public:
    EliminateGameMgr();

    /// The map, once its asset has loaded.
    Ref<MapController> mapCreatTool;
    EliminateGameData data;

    /// The level end.
    std::unique_ptr<PassLevel_Old> old;

    /// Set at a level's end, so that a level ends once.
    bool isGameOver = false;

    /// Seconds between the request for a map and its tiles.
    float delayCreatMaptime = 1.1f;

    /// Never set.
    Ref<SceneObject> mainPanelScreen;

    void Init() override;

    /// Enters the board: broadcasts `OnGameEnter` and `OnGameStageStart`, then brings up the map.
    void EnterGame();

    /// Binds taps to the layer "Cube" and instantiates the asset "MapCreatTool"; when the map is up already it
    /// deals it again instead, so that there is never a second board.
    void CreatMap();

    /// Takes the loaded map and hands it fresh data.
    void OnCreatMap(Ref<SceneObject> map);

    /// Makes fresh data and calls back.
    void SetMapDataForConfig(const Action<>& callback);

    /// Clears the flag, deals a new map and broadcasts `OnGameNextStage` and `OnGameStageStart`.
    void NextStage();

    /// Logs "GameOver" with the flag; the first time per level it broadcasts `OnGameOver` and plays the level's
    /// end.
    void GameOver();

    /// Where flying red packets land on the currency bar; zero when no currency bar is open.
    Vec2 FlyEndPos();

    /// Whether the older board has its map: true once the map asset has loaded, in a game that entered it.
    /// This makes no manager.
    static bool HasOldBoardMap();

private:
    static inline Ref<EliminateGameMgr> live;
};
