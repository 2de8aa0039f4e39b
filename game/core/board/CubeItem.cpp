#include "game/core/board/CubeItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/board/CubeClearLinks.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/core/board/PositionConvert.h"

REGISTER_COMPONENT(CubeItem);

void CubeItem::Show(Ref<GameCubeCollect> tile) {
    gameCube = tile;
    const Ref<SceneObject> sprite = tile->obj_Cube ? tile->obj_Cube : Ref<SceneObject>(&tile->Object());
    const Vec2 screen = PositionConvert::WorldPointToScreenPoint(sprite->transform.Position());
    GetTransform().SetPosition(PositionConvert::ScreenPointToUIPoint(GetTransform(), screen));
    Ref<Image> image;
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
    gameCube->GuideClick();
    CubeClearLinks::Get().GuideClearCube();
}
