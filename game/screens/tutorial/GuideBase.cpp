/*
 * Keeps the hole in the material on its target by measuring again at each update. Guide has to run
 * first, since Update does nothing without a target and a canvas. The corners are taken before
 * MeasureTarget, as the size comes from them, and ApplySize then writes the blended result.
 */
#include "game/screens/tutorial/GuideBase.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void GuideBase::Guide(const Canvas& on, const Ref<SceneObject>& to) {
    const Ref<Image> image = Object().GetComponent<Image>();
    material = image ? image->material : nullptr;
    canvas = Ref<Canvas>(const_cast<Canvas*>(&on));
    target = to;
    startScale = 1;
    isScaling = false;
    TakeCorners();
    MeasureTarget(startScale);
    ApplySize(1);
}

void GuideBase::Guide(const Canvas& on, const Ref<SceneObject>& to, float scale, float seconds) {
    Guide(on, to);
    startScale = scale;
    MeasureTarget(startScale);
    time = seconds;
    timer = 0;
    // A time of zero or less skips the shrink and shows the real size at once, which also keeps
    // Update from dividing by zero.
    isScaling = seconds > 0;
    ApplySize(isScaling ? 0 : 1);
}

void GuideBase::Update() {
    if (!target || !canvas)
        return;
    TakeCorners();
    MeasureTarget(startScale);
    if (!isScaling)
        return ApplySize(1);
    // The timer is a fraction from 0 to 1 and serves as the blend: with a time of 0.5 s, a frame
    // of 0.1 s adds 0.2.
    timer += Time::Get().DeltaTime() / time;
    if (timer >= 1) {
        timer = 0;
        isScaling = false;
    }
    ApplySize(isScaling ? timer : 1);
}

Vec2 GuideBase::TargetSize() const {
    return {targetCorners[3].x - targetCorners[0].x, targetCorners[1].y - targetCorners[0].y};
}

// Each corner goes to the screen through the canvas's camera, then into the canvas's rectangle.
void GuideBase::TakeCorners() {
    const Camera* camera = canvas->worldCamera.Get();
    const std::array<Vec3, 4> corners = target->transform.WorldCorners();
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec3 screen = camera ? camera->WorldToScreenPoint(corners[index]) : corners[index];
        const std::optional<Vec2> local =
            camera ? camera->ScreenToLocalPointIn(canvas->GetTransform(), Vec2(screen)) : Vec2(screen);
        // A corner without a point in the canvas's rectangle counts as the local origin.
        targetCorners[index] = local.value_or(Vec2(0));
    }
    const Vec2 size = TargetSize();
    center = {targetCorners[0].x + size.x / 2, targetCorners[0].y + size.y / 2};
    if (material) {
        material->SetVector("_Center", Vec4(center, 0, 0));
        material->SetVector("_Size", Vec4(Object().transform.Size(), 0, 0));
    }
}
