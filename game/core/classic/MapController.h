#pragma once

#include "engine/text/Text.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/classic/EliminateCubeItem.h"
#include "game/core/classic/EliminateGameData.h"
#include "game/core/classic/EliminateGrid.h"

#include <memory>
#include <utility>
#include <vector>

class EliminateCubeAnimationHelper;
class MapResHelper;

/// The older board's map on the asset "MapCreatTool": it deals a board of two colours, takes taps by id, clears
/// the tapped group, lets the rest fall and close to the left, hints the longest group and ends the level when
/// no group is left. The rules themselves are `EliminateGrid`'s; this keeps the tiles in step with them.
class MapController : public Component {
public:
    /// The parent of the tiles.
    Ref<SceneObject> centerPoint;

    /// The tile's template.
    Ref<SceneObject> cubeTorbel;

    /// The stage label.
    Ref<Text> txt_stage;

    COMPONENT_FIELDS(Component, centerPoint, cubeTorbel, txt_stage)

    EliminateGameData mapData;

    /// The tiles by id. An entry reads empty when its tile has moved away or has been cleared.
    EliminateCubeItem::CubeList cubelist;

    /// The id of each cell (x, y).
    EliminateCubeItem::CubeIndex cubeIndex;

    /// The tiles of each group key in search order; a key with no group has an empty list.
    EliminateCubeItem::CubeGroupList cubeGroupList;

    /// The tiles in no group; kept up to date, nothing reads it.
    std::vector<Ref<EliminateCubeItem>> remainList;

    std::vector<Ref<EliminateCubeAnimationHelper>> cubeAnimationList;
    std::shared_ptr<MapResHelper> mapResHelper;

    /// Taps are taken.
    bool isOpenClick = false;

    /// Keeps the data, listens to the tap, hide and stage events, and loads the sprites; once all have arrived a
    /// map is dealt.
    void InitRes(const EliminateGameData& data);

    /// Deals a new map after the manager's `delayCreatMaptime`.
    void CreatMap();

    /// One tile at `id`, of a type drawn from {1, 2}: type 1 takes the first colour, type 2 the second.
    void CreatGrid(int id, std::pair<int, int> colors);

    /// Sets up the tile's effects and lists them.
    void InitAnimation(const Ref<SceneObject>& cube);

    /// Searches every group and opens taps 0.5 s later; with `isInit` 1 the longest group is hinted. Without any
    /// group the level ends.
    void RefindGrid(int isInit);

    /// Hints the longest group, the one of the lowest key among equals.
    void CheckGuide();

    /// A tap on the tile of that id: ignored while taps are closed; it shakes the tile and clears its group, and
    /// the board falls, closes up and is searched again 0.5 s later.
    void ClickGrid(int id);

    /// The fall, the closing of empty columns and the search that follow a tap.
    void GridDown();

    /// Direction 0 lets tiles fall onto what is below them; direction 1 moves them left along their rows.
    void GrdiChangeDIrecton(int di);

    /// Moves every tile left by the number of empty columns to its left.
    void GrdiChangeDIrecton_Left();

    /// Drops a hidden tile from `remainList`.
    void DestoryGrid(EliminateCubeItem& cube);

    /// The level's end: the tiles left clear 0.5 s later, and the manager's game over runs at once.
    void DestoryRemainCube();

    /// Destroys every tile, empties the lists and deals a new map.
    void Restart();

    /// The label shows "第{0}关".
    void RefreshStageTxt(int stage);

    /// The rules' view of the map.
    const EliminateGrid& Grid() const { return grid; }

protected:
    void OnDestroy() override;

private:
    void DealMap();
    void ShowStageOnScreen();
    void OpenClick() { isOpenClick = true; }
    void Apply(const std::vector<EliminateGrid::Move>& moves);
    Ref<EliminateCubeAnimationHelper> HelperAt(int id) const;

    EliminateGrid grid{8, 8};
    bool listening = false;
    TweenHandle dealTimer, fallTimer, openTimer;
};
