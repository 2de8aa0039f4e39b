/*
 * Lays copies of a tile group over the board at the tiles' screen positions and turns a tap on one
 * of them into a click on the group's first tile. Loading builds the copies when the parameter's
 * kind is 1; the tap handler then reports the id kept from that layout, closes the pane and ends
 * the guide through the manager.
 */
#include "game/screens/guide/GameGuideFeeblePaneScreen.h"

#include "engine/base/Log.h"
#include "framework/ui/TambloClickEventer.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/guide/GameGuideManager.h"
#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(GameGuideFeeblePaneCtrl);
REGISTER_SCREEN(GameGuideFeeblePaneScreen);

void GameGuideFeeblePaneScreen::OnLoadSuccessed() {
    mCtrl = View<GameGuideFeeblePaneCtrl>();
    mParam = Param<GuideData_newperson>();
    if (mParam->type_Guide == 1)
        SetData_GuideOne(mParam->itmelist);
}

void GameGuideFeeblePaneScreen::SetData_GuideOne(const std::vector<GuideCube>& tiles) {
    if (tiles.empty()) {
        Log::Warning("The first-level guide's pane has no tiles to show");
        return;
    }
    firstMapID = tiles.front().mapID;
    // Integer division picks the finger's tile: index 2 for 5 tiles and also for 4.
    PlaceOver(mCtrl->finger->transform, tiles[tiles.size() / 2].position);
    const Action<PointerEventData&> onClick(this, &GameGuideFeeblePaneScreen::OnCopyClick);
    for (const GuideCube& tile : tiles) {
        const Ref<Image> copy = Instantiate(mCtrl->torbel_cube, mCtrl->cubeparent);
        // The template is inactive, so its copy must be switched on to be seen.
        copy->Object().SetActive(true);
        PlaceOver(copy->GetTransform(), tile.position);
        copy->sprite = tile.sprite_icon;
        TambloClickEventer::Get(*copy)->onClick.AddListener(onClick);
        copies.push_back(copy);
    }
}

void GameGuideFeeblePaneScreen::PlaceOver(Transform& transform, Vec3 world) {
    transform.SetPosition(Vec3(UITools::WorldToScreenPoints(world), 0));
}

void GameGuideFeeblePaneScreen::OnCopyClick(PointerEventData& /*eventData*/) {
    EventManagerEx::OnEliminateGridClick.BroadcastMessage(firstMapID);
    CloseSelf();
    GameGuideManager::Instance().GameGuideOver(GameGuideOverType::one, 1);
}
