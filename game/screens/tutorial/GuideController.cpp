/*
 * Switches one dim image between two hole shapes and decides which taps that image takes. Both
 * Guide calls store the target first and then ask Choose for the shape, so the tap filter follows
 * the new target even when no shape is available.
 */
#include "game/screens/tutorial/GuideController.h"

#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "game/screens/tutorial/CircleGuide.h"
#include "game/screens/tutorial/RectGuide.h"

REGISTER_COMPONENT(GuideController);

void GuideController::Awake() {
    mask = Object().GetComponent<Image>();
    if (!mask) {
        Log::Error("mask初始化失败");
        return;
    }
    // Leaving here keeps both shape references null, which makes Choose return null.
    if (!rectMat || !circleMat) {
        Log::Error("材质未赋值");
        return;
    }
    circleGuide = Object().GetComponent<CircleGuide>();
    rectGuide = Object().GetComponent<RectGuide>();
}

GuideBase* GuideController::Choose(GuideType type) {
    if (!mask || !circleGuide || !rectGuide)
        return nullptr;
    const bool isCircle = type == GuideType::Circle;
    if (!isCircle && type != GuideType::Rect)
        return nullptr;
    circleGuide->SetEnabled(isCircle);
    rectGuide->SetEnabled(!isCircle);
    // The material is set before the caller runs the shape's Guide, which takes its material from
    // this image.
    mask->material = isCircle ? circleMat : rectMat;
    return isCircle ? static_cast<GuideBase*>(circleGuide.Get()) : rectGuide.Get();
}

void GuideController::Guide(const Canvas& canvas, const Ref<SceneObject>& to, GuideType type) {
    target = to;
    if (GuideBase* shape = Choose(type))
        shape->Guide(canvas, to);
}

void GuideController::Guide(const Canvas& canvas, const Ref<SceneObject>& to, GuideType type, float scale, float time) {
    target = to;
    if (GuideBase* shape = Choose(type))
        shape->Guide(canvas, to, scale, time);
}

bool GuideController::IsRaycastLocationValid(Vec2 screen, const Camera* camera) const {
    if (!target)
        return true;
    // The test uses the target's whole rectangle, even for a round hole and while the hole is
    // still shrinking.
    const Camera& seeing = camera ? *camera : GameUIManager::Instance().uiCamera();
    return !seeing.RectContainsScreenPoint(target->transform, screen);
}
