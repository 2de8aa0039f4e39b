#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct EliminateGameData;
class Sprite;

/// How a tile answers a removal; kept for the tile's record, nothing reads it.
NAMED_ENUM(EliminateCubeItemType, unSet = 0, refuse = 1, agree = 2);

/// One tile of the older board: its id and cell on the map, its type and colour, its sprites and the tap that
/// reports its current id. The map moves it and marks it; the tile itself only shows what it is told.
class EliminateCubeItem : public Component {
public:
    /// The map's tiles by id, its cells' ids and its groups by key, which the tile is handed on creation.
    using CubeList = std::map<int, Ref<EliminateCubeItem>>;
    using CubeIndex = std::map<std::pair<int, int>, int>;
    using CubeGroupList = std::map<int, std::vector<Ref<EliminateCubeItem>>>;

    /// The sprites that show the tile: the normal one and the one of the hint look.
    Ref<SpriteRenderer> cubeIcon;
    Ref<SpriteRenderer> cubeTipsIcon;

    COMPONENT_FIELDS(Component, cubeIcon, cubeTipsIcon)

    /// The current id, 0 to 63, and the cell it stands for.
    int mapID = 0;
    Vec2Int cubeInitPos{0, 0};

    /// 1 or 2; tiles of the same type group.
    int EliminateType = 1;

    /// The index of the tile's sprite.
    int colorType = 0;
    std::shared_ptr<Sprite> sprite_icon;

    /// The debug label: the id, a line break and "x,y"; the group key once the tile is grouped.
    std::string text;

    /// Grouped during the last search, or cleared.
    bool isBeEliminate = false;

    /// The group key, -1 for none.
    int curGroup = -1;

    const CubeList* cubelist = nullptr;
    const CubeIndex* cubeIndex = nullptr;
    const CubeGroupList* cubeGroupList = nullptr;

    /// Cells counted during a fall, and columns still to move left.
    int downCount = 1;
    int exeStep = 0;

    int removeListGroup = -1;
    EliminateCubeItemType eliminateCubeItemType = EliminateCubeItemType::unSet;

    /// Places the tile at its id under the map's centre, shows its sprite on both renderers, writes its label
    /// and registers its tap, which broadcasts `OnEliminateGridClick` with the tile's id at the time of the tap.
    void Init(int id, int type, const EliminateGameData& data, std::shared_ptr<Sprite> sprite, const CubeList& tiles,
              const CubeIndex& cells, const CubeGroupList& groups, int color);

    /// Takes a new id and cell, rewrites the label and moves there over 0.3 s with a bounce at the end.
    void ChangeGrid(int id, const EliminateGameData& data);

    /// Shows the group key in the label.
    void SetGroup(int group);

    /// The label of the tile's id and cell.
    void RefreshText();

protected:
    void OnDestroy() override;

private:
    void OnClick(PointerEventData& eventData);
    bool registered = false;
};
