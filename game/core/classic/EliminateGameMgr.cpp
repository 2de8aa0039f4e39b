/*
 * Runs the older board's levels from entry through level end to the next stage. The map arrives
 * asynchronously, so mapCreatTool stays null until OnCreatMap has found its controller; from then
 * on, new levels restart that same map. The isGameOver flag is cleared on entering and on each
 * next stage.
 */
#include "game/core/classic/EliminateGameMgr.h"

#include "engine/base/Log.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "game/core/ResourcesMgr.h"
#include "game/core/classic/GameInitMgr.h"
#include "game/core/classic/MapController.h"

REGISTER_COMPONENT(EliminateGameMgr);

EliminateGameMgr::EliminateGameMgr() : old(std::make_unique<PassLevel_Old>()) {}

void EliminateGameMgr::Init() {
    SingletonMono::Init();
    live = this;
}

void EliminateGameMgr::EnterGame() {
    isGameOver = false;
    EventManagerEx::OnGameEnter.BroadcastMessage();
    EventManagerEx::OnGameStageStart.BroadcastMessage();
    CreatMap();
}

void EliminateGameMgr::CreatMap() {
    GameInitMgr::CreateInstance();
    if (mapCreatTool) {
        mapCreatTool->Restart();
        return;
    }
    ResourcesMgr::InstantiateObjAsync("MapCreatTool", {this, &EliminateGameMgr::OnCreatMap});
}

void EliminateGameMgr::OnCreatMap(Ref<SceneObject> map) {
    const Ref<MapController> controller = map ? map->GetComponent<MapController>() : nullptr;
    if (!controller) {
        Log::Error("The asset MapCreatTool has no MapController: the older board has no map");
        return;
    }
    // The callback runs before this call returns, after data has been reset, so InitRes gets the
    // default values. The lambda holds its own copy of the controller reference.
    SetMapDataForConfig([this, controller] {
        mapCreatTool = controller;
        mapCreatTool->InitRes(data);
    });
}

void EliminateGameMgr::SetMapDataForConfig(const Action<>& callback) {
    data = EliminateGameData{};
    if (callback)
        callback();
}

void EliminateGameMgr::NextStage() {
    isGameOver = false;
    // The map is dealt again before the stage events go out; in EnterGame the events go out first.
    if (mapCreatTool)
        mapCreatTool->Restart();
    EventManagerEx::OnGameNextStage.BroadcastMessage();
    EventManagerEx::OnGameStageStart.BroadcastMessage();
}

void EliminateGameMgr::GameOver() {
    // Logs the flag as it was before this call, so a level's first end shows it still unset.
    Log::Info("GameOver{0}", isGameOver);
    if (!isGameOver) {
        EventManagerEx::OnGameOver.BroadcastMessage();
        old->PlayGameOverAni();
    }
    isGameOver = true;
}

Vec2 EliminateGameMgr::FlyEndPos() {
    const Ref<SceneObject> target = GameGlobeData::Instance().GetCurrencyRedPackPos();
    if (!target)
        return {0, 0};
    const Vec3 position = target->transform.Position();
    return {position.x, position.y};
}

// Reads the reference kept by Init instead of Instance, so asking has no side effect.
bool EliminateGameMgr::HasOldBoardMap() {
    return live && live->mapCreatTool;
}
