#include "game/core/classic/EliminateCubeAnimationHelper.h"

#include "engine/tween/Tweens.h"
#include "game/core/EventManagerEx.h"
#include "game/core/classic/EliminateCubeItem.h"

REGISTER_COMPONENT(EliminateCubeAnimationHelper);

namespace {

/// The shake of a tapped tile: its length in seconds, its strength in degrees about each axis, and how it
/// trembles.
constexpr float shakeTime = 0.3f;
constexpr Vec3 shakeStrength{0, 0, 40};
constexpr int shakeVibrato = 20;
constexpr float shakeRandomness = 180;

/// How much larger a hinted tile shows.
constexpr float tipsScale = 1.1f;

/// The later of the two steps that follow a clear; like the step at `flyUnitCreatTime`, it has nothing to do.
constexpr float clearEndTime = 1.5f;

} // namespace

void EliminateCubeAnimationHelper::Init(const EliminateGameData& data, Ref<SceneObject> parent) {
    cubeItem = Object().GetComponent<EliminateCubeItem>();
    mapdata = data;
    effectParent = std::move(parent);
    if (!listening)
        EventManagerEx::OnGridDown.AddEventListener({this, &EliminateCubeAnimationHelper::OnGridDown});
    listening = true;
}

void EliminateCubeAnimationHelper::OnGridDown(int id) {
    if (!cubeItem || cubeItem->mapID != id)
        return;
    TweenShakeRotation(Object(), shakeTime, shakeStrength, shakeVibrato, shakeRandomness, true);
}

void EliminateCubeAnimationHelper::ReInit() {
    isTipsCube = false;
    sc.Kill();
    ShowLook(1);
    Object().transform.SetLocalScale(1);
}

void EliminateCubeAnimationHelper::SetTipsCube() {
    isTipsCube = true;
    sc.Kill();
    sc = TweenDelayedCall(mapdata.tipsTime, {this, &EliminateCubeAnimationHelper::ShowTips}, false, this);
}

void EliminateCubeAnimationHelper::ShowTips() {
    if (!isTipsCube)
        return;
    ShowLook(0);
    Object().transform.SetLocalScale(tipsScale);
}

void EliminateCubeAnimationHelper::ShowLook(int entry) {
    for (size_t index = 0; index < cubeTips.size(); ++index)
        if (cubeTips[index])
            cubeTips[index]->SetActive(static_cast<int>(index) == entry);
}

void EliminateCubeAnimationHelper::DestoryGrid() {
    if (listening)
        EventManagerEx::OnGridDown.RemoveListener({this, &EliminateCubeAnimationHelper::OnGridDown});
    listening = false;
    isTipsCube = false;
    sc.Kill();
    for (const Ref<SceneObject>& look : cubeTips)
        if (look)
            look->SetActive(false);
    const int color = cubeItem ? cubeItem->colorType : 0;
    if (effectParent && color >= 0 && static_cast<size_t>(color) < effectCube.size() && effectCube[color]) {
        const Ref<SceneObject> effect = Instantiate(effectCube[color], effectParent);
        effect->transform.SetLocalPosition(Object().transform.LocalPosition());
        TweenDelayedCall(
            mapdata.cubeDestoryAndDownTime, [effect] { effect->Destroy(); }, false, effect.Get());
    }
    // The steps after a clear are kept as timers of the board, which outlive the tile; they have nothing to do.
    const Referable* board = effectParent.Get();
    TweenDelayedCall(
        mapdata.flyUnitCreatTime, [] {}, false, board);
    TweenDelayedCall(
        clearEndTime, [] {}, false, board);
    Object().Destroy();
}

void EliminateCubeAnimationHelper::OnDestroy() {
    if (listening)
        EventManagerEx::OnGridDown.RemoveListener({this, &EliminateCubeAnimationHelper::OnGridDown});
}
