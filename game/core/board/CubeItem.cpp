/*
 * Ties a tutorial copy on the guide screen to a real board tile. `Show` must run first: it stores
 * the tile, places the copy over it and takes its sprite. A later tap goes through that stored
 * tile to the board's clear, and then to the open guide screen.
 */
#include "game/core/board/CubeItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/core/board/PositionConvert.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"

REGISTER_COMPONENT(CubeItem);

void CubeItem::Show(Ref<GameCubeCollect> tile) {
    gameCube = tile;
    const Ref<SceneObject> sprite = tile->obj_Cube ? tile->obj_Cube : Ref<SceneObject>(&tile->Object());
    const Vec2 screen = PositionConvert::WorldPointToScreenPoint(sprite->transform.Position());
    GetTransform().SetPosition(PositionConvert::ScreenPointToUIPoint(GetTransform(), screen));
    Ref<Image> image;
    // Only direct children are searched, and the first one with an `Image` wins; without one the
    // copy is still placed, but its picture stays as it was.
    for (int index = 0; !image && index < Object().ChildCount(); ++index)
        image = Object().Child(index)->GetComponent<Image>();
    const Ref<SpriteRenderer> shown = sprite->GetComponent<SpriteRenderer>();
    if (image && shown) {
        image->sprite = shown->sprite;
        image->SetNativeSize();
    }
}

void CubeItem::OnPointerUp(PointerEventData&) {
    if (!bIsClick || !gameCube)
        return;
    // Runs the clear without the checks of an ordinary board tap, so it works while the board
    // refuses taps.
    gameCube->GuideClick();
    // Only the clear step ends with this tap; a copy left over from it clears its group and nothing more.
    const std::shared_ptr<GuidePanelScreen> guide = GameUIManager::Instance().GetUI<GuidePanelScreen>();
    if (guide && GuideAndFunctionManger::Instance().guideStage == GuideStage::Step102)
        guide->ClearCube();
}
