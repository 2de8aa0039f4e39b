#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/classic/EliminateGameData.h"

#include <vector>

class EliminateCubeItem;

/// A tile's looks on the older board: the shake when it is tapped, the hint look of the longest group, and the
/// clear, which leaves the colour's burst where the tile stood.
class EliminateCubeAnimationHelper : public Component {
public:
    /// The clear effects' templates, by colour index.
    std::vector<Ref<SceneObject>> effectCube;

    /// Entry 0 is the hint look, entry 1 the normal look.
    std::vector<Ref<SceneObject>> cubeTips;

    /// Kept for the tile's record; nothing reads them.
    Ref<SceneObject> flyUnit;

    COMPONENT_FIELDS(Component, effectCube, cubeTips, flyUnit)

    Ref<EliminateCubeItem> cubeItem;
    EliminateGameData mapdata;

    /// Under this the clear effects are placed: the map's centre.
    Ref<SceneObject> effectParent;

    /// Marked for the hint; the look changes once its timer runs out while it is still marked.
    bool isTipsCube = false;

    /// The pending hint timer.
    TweenHandle sc;
    TweenHandle tweener;

    /// Finds the tile, keeps the data and the effects' parent, and listens to `OnGridDown`.
    void Init(const EliminateGameData& data, Ref<SceneObject> parent);

    /// Shakes the tile when it is the one tapped.
    void OnGridDown(int id);

    /// Back to the normal look: the hint off, entry 1 shown, scale one.
    void ReInit();

    /// Marks the hint and shows its look `tipsTime` seconds later, when it is still marked then.
    void SetTipsCube();

    /// Plays the clear: the tile stops listening, hides, leaves its colour's burst for `cubeDestoryAndDownTime`
    /// seconds and is destroyed at once. Two idle steps follow, after `flyUnitCreatTime` and after 1.5 s.
    void DestoryGrid();

protected:
    void OnDestroy() override;

private:
    void ShowTips();
    void ShowLook(int entry);
    bool listening = false;
};
