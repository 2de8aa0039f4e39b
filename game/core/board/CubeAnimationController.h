#pragma once

#include "engine/scene/Component.h"
#include "game/core/board/ClearConfigData.h"
#include "game/core/board/CubeClearData.h"

class GameCubeCollect;
class Sprite;

/// Plays a tile's clear on timers: the tile hides and its kind's clear effect plays where it stood, stars burst,
/// then a red packet sets off for the hub and the tile is destroyed. A tile whose kind has no clear effect skips
/// the effect and goes 0.3 s sooner.
class CubeAnimationController : public Component {
public:
    /// The tile's sprite object.
    Ref<SceneObject> cubeGo;
    Ref<SceneObject> explode;

    /// Its child holds the star particles.
    Ref<SceneObject> starEffect;

    /// The template of the flying red packet.
    Ref<SceneObject> flyUnit;

    COMPONENT_FIELDS(Component, cubeGo, explode, starEffect, flyUnit)

    Ref<GameCubeCollect> gameCubeCollect;

    /// How long a clear effect plays, in seconds.
    static constexpr float effectInterval = 0.3f;

    /// How long this tile's clear effect plays, in seconds; 0 for a kind without one.
    float clearEffectInterval = effectInterval;

    /// The clear effect's template, and the copy in use.
    Ref<SceneObject> tempDesEffectAniName;
    Ref<SceneObject> playDestoryAni_Effect_Go;
    Ref<SceneObject> tempExplode;

    /// Runs once, when the red packet sets off.
    Action<> complete;

    std::vector<ClearConfigData::ClearConfigInfo> cubeList;
    CubeClearData cubeClearData;

    /// Shows the tile's sprite and finds its kind's clear effect; again after the tile's kind has changed.
    void Init();

    /// Starts the clear at `point`, in the canvas camera's world.
    void StartPlayAnimation(Vec3 point, const CubeClearData& timings);

    void SetComplete(Action<> action) { complete = std::move(action); }

    /// The sprite address of the tile's kind; empty when the table has no row for it.
    std::string ReadConfig(const GameCubeCollect& tile);

    /// The table row of the tile's kind; -1 for none.
    static int ReadCubeClearEffectAddress(const GameCubeCollect& tile);

    /// The rows in use of "ClearConfig", taken on first use.
    const std::vector<ClearConfigData::ClearConfigInfo>& GetClearConfigData();

    /// A copy of the clear effect from its pool, inactive, on the effect layer.
    Ref<SceneObject> CreatEffect();
    void PlayClearAnimation(Vec3 point);
    void PlayCubeClear();
    void PlayStartEffect();
    void PlayFlyRedPack(Vec3 point);
    void PlayExplode(Vec3 point);

private:
    const ClearConfigData::ClearConfigInfo* Row();
    void Launch(Vec3 point);
    void ShowSprite(std::shared_ptr<Sprite> sprite);
};
