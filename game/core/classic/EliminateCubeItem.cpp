/*
 * Holds one tile's state and turns taps into broadcasts. Init must run first, since it fills the
 * tile and registers the tap; ChangeGrid then moves the tile, and OnDestroy undoes the
 * registration.
 */
#include "game/core/classic/EliminateCubeItem.h"

#include "engine/base/Format.h"
#include "framework/ui/SimpleEventTrigger.h"
#include "game/core/EventManagerEx.h"
#include "game/core/classic/EliminateGameData.h"
#include "game/core/classic/MathTool.h"
#include "game/core/classic/ObjBehaviorTool.h"

REGISTER_COMPONENT(EliminateCubeItem);

namespace {

/// How long a tile takes to reach a new cell, in seconds.
constexpr float moveTime = 0.3f;

Vec3 LocalPosition(int id, const EliminateGameData& data) {
    const Vec2 place = MathTool::IDExchangePosition(id, data.line, data.column, data.cubeInterval);
    return {place.x, place.y, 0};
}

} // namespace

void EliminateCubeItem::Init(int id, int type, const EliminateGameData& data, std::shared_ptr<Sprite> sprite,
                             const CubeList& tiles, const CubeIndex& cells, const CubeGroupList& groups, int color) {
    mapID = id;
    cubeInitPos = MathTool::IDExchangePosition(id, data.line, data.column);
    EliminateType = type;
    colorType = color;
    sprite_icon = std::move(sprite);
    // These are borrowed pointers to the caller's containers, so the containers must outlive any
    // use of them through the tile.
    cubelist = &tiles, cubeIndex = &cells, cubeGroupList = &groups;
    Object().transform.SetLocalPosition(LocalPosition(id, data));
    for (const Ref<SpriteRenderer>& renderer : {cubeIcon, cubeTipsIcon})
        if (renderer)
            renderer->sprite = sprite_icon;
    RefreshText();
    SimpleEventTrigger::Instance().RegisterClick(Object(), {this, &EliminateCubeItem::OnClick});
    registered = true;
}

void EliminateCubeItem::ChangeGrid(int id, const EliminateGameData& data) {
    // The id and cell change before the 0.3 s slide begins, so a tap during the slide already
    // reports the new id.
    mapID = id;
    cubeInitPos = MathTool::IDExchangePosition(id, data.line, data.column);
    RefreshText();
    ObjBehaviorTool::SceneObjMoveLocalLine(Object(), LocalPosition(id, data), moveTime);
}

void EliminateCubeItem::SetGroup(int group) {
    curGroup = group;
    text = std::to_string(group);
}

// Replaces the whole label, including a group key written by SetGroup. On the 8 by 8 board id 10
// reads "10" above "1,2".
void EliminateCubeItem::RefreshText() {
    text = Format("{0}\n{1},{2}", mapID, cubeInitPos.x, cubeInitPos.y);
}

void EliminateCubeItem::OnClick(PointerEventData& /*eventData*/) {
    EventManagerEx::OnEliminateGridClick.BroadcastMessage(mapID);
}

// The click trigger keeps an entry per callback; a tile that goes takes its entry with it.
void EliminateCubeItem::OnDestroy() {
    // A tile destroyed before Init has no click entry to remove.
    if (registered)
        SimpleEventTrigger::Instance().UnRegisterClick(Object(), {this, &EliminateCubeItem::OnClick});
}
