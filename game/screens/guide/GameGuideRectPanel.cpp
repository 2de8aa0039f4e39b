/*
 * Measures an object in canvas units and builds a mask layer with a hole over a given rectangle.
 * The two parts meet in the parameter: a caller can measure with CanvasRectOf and pass the result
 * on, and loading turns it into a target object that the mask follows.
 */
#include "game/screens/guide/GameGuideRectPanel.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/guide/GuideMask.h"

REGISTER_COMPONENT(GameGuideRectPanelCtrl);
REGISTER_SCREEN(GameGuideRectPanel);

Rect GameGuideRectPanel::CanvasRectOf(const SceneObject& object) {
    const Transform& canvas = GameUIManager::Instance().uiCanvas()->GetTransform();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // The extremes start reversed, so the first corner replaces both. Taking the minimum and
    // maximum over the corners gives an upright box even for a rotated object.
    for (const Vec3 corner : object.transform.WorldCorners()) {
        const Vec2 local = Vec2(canvas.InverseTransformPoint(corner).value_or(Vec3(0)));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return Rect::FromCorners(low, high);
}

void GameGuideRectPanel::OnLoadSuccessed() {
    mCtrl = View<GameGuideRectPanelCtrl>();
    const Rect rect = Param<GameGuideRectPanelPara>()->rect;
    // The holder is active before the cut-out layer is made, so that the layer wakes with its image at once.
    mCtrl->guideController->SetActive(true);
    const Ref<SceneObject> layer = SceneObject::Create("highlight", mCtrl->guideController);
    highlight = layer->AddComponent<GuideMask>();
    highlight->type = EGuideType::Rect;
    highlight->scale = 1;
    // A width or height of zero counts as no rectangle, so no target is made and a tap closes the
    // panel.
    if (rect.width > 0 && rect.height > 0) {
        target = SceneObject::Create("target", mCtrl->guideController);
        target->transform.SetSize(Vec2(rect.width, rect.height));
        // The rectangle holds its bottom-left corner, the target gets its middle: x 100 with width
        // 40 gives 120.
        target->transform.SetAnchoredPosition(Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2));
        highlight->target = target;
        highlight->scaleDuration = 0.5f;
    } else {
        highlight->AddClickListener({this, &GameGuideRectPanel::CloseOnTap});
    }
}

void GameGuideRectPanel::CloseOnTap(PointerEventData& /*eventData*/) {
    CloseSelf();
}
