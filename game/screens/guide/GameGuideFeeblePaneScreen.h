#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/guide/GuideData_newperson.h"

struct PointerEventData;

/// The view of the first-level guide's pane: the template of a tile's copy (kept inactive), the holder of the
/// copies and the pointing finger.
class GameGuideFeeblePaneCtrl : public UICtrlBase {
public:
    Ref<Image> torbel_cube;
    Ref<SceneObject> cubeparent;
    Ref<SceneObject> finger;

    COMPONENT_FIELDS(UICtrlBase, torbel_cube, cubeparent, finger)
};

/// Shows copies of the tiles of one group above the older board, with a finger on the middle one. A tap on any
/// copy taps the group's first tile, closes the pane and ends the first-level guide.
class GameGuideFeeblePaneScreen final : public ScreenBase {
public:
    explicit GameGuideFeeblePaneScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("GameGuideFeeblePane", std::move(param)) {}

    /// Lays out the copies and the finger; the list must not be empty.
    void SetData_GuideOne(const std::vector<GuideCube>& tiles);

    /// An entry of the guide that was never filled in.
    void CreatGuideOne() {}

    /// The copies made, in the tiles' order.
    const std::vector<Ref<Image>>& Copies() const { return copies; }

protected:
    void OnLoadSuccessed() override;

private:
    static void PlaceOver(Transform& transform, Vec3 world);
    void OnCopyClick(PointerEventData& eventData);

    Ref<GameGuideFeeblePaneCtrl> mCtrl;
    std::shared_ptr<GuideData_newperson> mParam;
    std::vector<Ref<Image>> copies;
    int firstMapID = 0;
};
