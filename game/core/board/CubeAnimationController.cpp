/*
 * Dresses a tile for its kind and plays its removal. Init must run first: it finds the tile's
 * GameCubeCollect, maps its type to a table row, and takes the sprite and the clear effect from
 * that row. StartPlayAnimation then schedules three steps: hide the cube and show the effect, play
 * the stars, and launch the red packet, which also destroys the tile and reports completion.
 * Effects and flying packets hang under the effect layer, not the tile, so they can outlast it.
 */
#include "game/core/board/CubeAnimationController.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SpriteHolder.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/CubeItemAssistant.h"
#include "game/core/board/FlyAnimationController.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/hub/UIEffectPanel.h"

REGISTER_COMPONENT(CubeAnimationController);

namespace {

/// The effect layer's root, under which clear effects and flying red packets play; empty while it is closed.
Ref<SceneObject> EffectView() {
    const auto panel = GameUIManager::Instance().GetUI<UIEffectPanel>();
    const Ref<UIEffectPanelCtrl> view = panel ? panel->View<UIEffectPanelCtrl>() : nullptr;
    return view ? Ref<SceneObject>(&view->Object()) : nullptr;
}

/// The effect layer's loaded clear effect of that name; empty when the layer is closed or has none.
Ref<SceneObject> ClearEffect(const std::string& name) {
    const auto panel = GameUIManager::Instance().GetUI<UIEffectPanel>();
    if (!panel)
        return nullptr;
    const auto found = panel->desEffectAnimalList.find(name);
    return found != panel->desEffectAnimalList.end() ? found->second : nullptr;
}

/// The hub's top red-packet button, where flying red packets land; empty while the hub is closed.
Ref<SceneObject> RedPacketTarget() {
    const auto hub = GameUIManager::Instance().GetUI<MainPanelScreen>();
    const Ref<MainPanelCtrl> view = hub ? hub->View<MainPanelCtrl>() : nullptr;
    return view && view->btn_TopRed ? Ref<SceneObject>(&view->btn_TopRed->Object()) : nullptr;
}

} // namespace

void CubeAnimationController::Init() {
    gameCubeCollect = Object().GetComponent<GameCubeCollect>();
    if (!gameCubeCollect)
        return;
    // A sprite that has not arrived from the board's request yet is loaded now, so that no tile is dealt blank.
    const std::string address = ReadConfig(*gameCubeCollect);
    // The sprite map is shared between tiles, so a later tile of the same kind finds the sprite
    // here. A failed load is not stored, and the next tile tries again.
    auto& sprites = CubeClearControl::Instance().cubeSprite;
    if (!address.empty() && !sprites.contains(address))
        if (std::shared_ptr<Sprite> loaded = Assets::Get().Load<Sprite>(address))
            sprites.emplace(address, std::move(loaded));
    const auto found = sprites.find(address);
    ShowSprite(found != sprites.end() ? found->second : nullptr);
    const ClearConfigData::ClearConfigInfo* row = Row();
    // The effect is looked up once, here; if the effect layer is closed at this moment, the tile
    // clears without an effect even if the layer opens later.
    tempDesEffectAniName = row && !row->clear_effect.empty() ? ClearEffect(row->clear_effect) : nullptr;
    // A kind without an effect, or whose effect is not loaded, clears without one.
    clearEffectInterval = tempDesEffectAniName ? effectInterval : 0;
}

void CubeAnimationController::StartPlayAnimation(Vec3 point, const CubeClearData& timings) {
    // Kept because PlayFlyRedPack reads the flight times from it when the launch delay has run
    // out.
    cubeClearData = timings;
    const double interval = clearEffectInterval;
    // All three delays count from this call, not from one another. With an interval of 0.5, a star
    // time of 0.1 and a red-packet time of 0.2, the stars play at 0.6 and the launch comes at 0.7;
    // without an effect they come at 0.1 and 0.2.
    Scheduler::DaleyScheduler(static_cast<float>(timings.effect_ScaleCreatTime), Weak([this, point] {
                                  PlayCubeClear();
                                  PlayClearAnimation(point);
                              }));
    Scheduler::DaleyScheduler(static_cast<float>(interval + timings.effect_StarCreatTime),
                              Weak([this] { PlayStartEffect(); }));
    // The launch destroys the tile, so its delay has to be the longest for the other two steps to
    // be seen.
    Scheduler::DaleyScheduler(static_cast<float>(interval + timings.effect_RedpackCreatTime),
                              Weak([this, point] { Launch(point); }));
}

void CubeAnimationController::Launch(Vec3 point) {
    // The flight is skipped when the hub is closed, but the tile is still destroyed and completion
    // still reported, so whoever waits on `complete` is not left hanging.
    PlayFlyRedPack(point);
    Object().Destroy();
    // The callback is copied and cleared before it is called, so it runs once per assignment and
    // may set a new one itself.
    if (const Action<> done = complete) {
        Log::Info("消除动画结束");
        complete = nullptr;
        done();
    }
}

std::string CubeAnimationController::ReadConfig(const GameCubeCollect& tile) {
    const int row = ReadCubeClearEffectAddress(tile);
    const auto& rows = GetClearConfigData();
    return row >= 0 && row < static_cast<int>(rows.size()) ? ClearConfigData::SpriteAddress(rows[row]) : "";
}

// The result is a position in the table, not a clear_id: the rows have to stand in the order red,
// blue, purple, yellow, green. Yellow gives 3, so a list of three rows has no sprite for it, and
// the callers' range checks turn that into an empty address or a null row.
int CubeAnimationController::ReadCubeClearEffectAddress(const GameCubeCollect& tile) {
    switch (tile.type) {
    case CubeType::Red:
        return 0;
    case CubeType::Blue:
        return 1;
    case CubeType::Purple:
        return 2;
    case CubeType::Yellow:
        return 3;
    case CubeType::Green:
        return 4;
    case CubeType::EMPTY:
        break;
    }
    return -1;
}

const std::vector<ClearConfigData::ClearConfigInfo>& CubeAnimationController::GetClearConfigData() {
    // An empty list is not taken as final: the next call asks again, which covers a table that was
    // not ready the first time.
    if (cubeList.empty())
        cubeList = CubeItemAssistant::cubeList();
    return cubeList;
}

// The pointer leads into cubeList, so use it at once and do not keep it across a change of that
// list.
const ClearConfigData::ClearConfigInfo* CubeAnimationController::Row() {
    const int row = gameCubeCollect ? ReadCubeClearEffectAddress(*gameCubeCollect) : -1;
    const auto& rows = GetClearConfigData();
    return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[row] : nullptr;
}

// Needs a template in tempDesEffectAniName, which PlayClearAnimation checks first. The copy is
// handed out inactive, and the caller switches it on.
Ref<SceneObject> CubeAnimationController::CreatEffect() {
    Ref<SceneObject> effect = PoolManager::Instance().RegisterGoPool(tempDesEffectAniName).Pop();
    effect->SetParent(EffectView(), false);
    effect->SetActive(false);
    return effect;
}

void CubeAnimationController::PlayClearAnimation(Vec3 point) {
    if (!tempDesEffectAniName)
        return;
    playDestoryAni_Effect_Go = CreatEffect();
    playDestoryAni_Effect_Go->SetActive(true);
    playDestoryAni_Effect_Go->transform.SetPosition(point);
    // Goes back to the pool it was popped from, after the same interval that holds back the stars
    // and the red packet.
    PoolManager::Instance().RegisterGoPool(tempDesEffectAniName).Push(playDestoryAni_Effect_Go, clearEffectInterval);
}

void CubeAnimationController::PlayCubeClear() {
    if (cubeGo)
        cubeGo->SetActive(false);
}

void CubeAnimationController::PlayStartEffect() {
    if (const Ref<ParticleSystem> stars = starEffect ? starEffect->GetComponentInChildren<ParticleSystem>() : nullptr)
        stars->Play();
}

void CubeAnimationController::PlayFlyRedPack(Vec3 point) {
    // Looked up at launch time, so the packet flies to where the button stands now.
    const Ref<SceneObject> button = RedPacketTarget();
    if (!button || !flyUnit)
        return;
    FlyAnimationController::ObjFlyAnimation(flyUnit, EffectView(), point, button->transform.Position(),
                                            static_cast<float>(cubeClearData.effect_RedpackFlyWaitTime),
                                            static_cast<float>(cubeClearData.effect_RedpackFlySpeedTime));
}

void CubeAnimationController::PlayExplode(Vec3 point) {
    if (!explode)
        return;
    // Parented before it is placed, so that the change of parent cannot shift it from the point.
    tempExplode = PoolManager::Instance().RegisterGoPool(explode).Pop();
    tempExplode->SetParent(EffectView(), false);
    tempExplode->transform.SetPosition(point);
    tempExplode->SetActive(true);
}

void CubeAnimationController::ShowSprite(std::shared_ptr<Sprite> sprite) {
    if (!cubeGo)
        return;
    // A SpriteRenderer on the cube itself wins; the SpriteHolder is only the fallback. A null
    // sprite is passed on too, replacing the previous picture.
    if (const Ref<SpriteRenderer> renderer = cubeGo->GetComponent<SpriteRenderer>())
        renderer->sprite = std::move(sprite);
    else if (SpriteHolder* holder = cubeGo->FindComponent<SpriteHolder>())
        holder->SetSprite(std::move(sprite));
}
