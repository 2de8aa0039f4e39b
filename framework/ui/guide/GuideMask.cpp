/*
 * Draws the dark layer with a material whose centre and size parameters shape the hole, and tests
 * taps against the same target. Awake sets up the image; Start then picks the shader, reads the
 * target's corners through ComputeCorners and sizes the hole with SetSize, followed by a tween if
 * a duration is set. SetSize works from the stored corners, so they must be computed first. Both
 * ShaderOf and SetSize branch on the shape, and the two must agree.
 */
#include "framework/ui/guide/GuideMask.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/MaterialManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/TambloClickEventer.h"

#include <cmath>

REGISTER_COMPONENT(GuideMask);

namespace {

/// The size the cut-out starts from, as a factor of its final one.
constexpr float openingFactor = 4;

std::string ShaderOf(EGuideType type) {
    return type == EGuideType::Circle ? "UI/CircleGuide" : "UI/RectGuide";
}

} // namespace

void GuideMask::Awake() {
    Transform& rect = GetTransform();
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetSizeDelta(GameUIManager::Instance().uiCanvas()->GetTransform().Size());
    // An image already on the object is reused; the click listeners attach to this same image.
    imgBg = Object().GetComponent<Image>();
    if (!imgBg)
        imgBg = Object().AddComponent<Image>();
    imgBg->color = Color(0, 0, 0, 0.6f);
    imgBg->material = MaterialManager::Instance().GetMaterial(ShaderOf(type));
}

void GuideMask::Start() {
    // The shape may have been chosen after the component was added.
    imgBg->material = MaterialManager::Instance().GetMaterial(ShaderOf(type));
    if (Material* material = SharedMaterial())
        material->SetVector("_Size", Vec4(GetTransform().Size(), 0, 0));
    // Without a target the corners keep their zeros, so any size computed from them is zero too.
    if (target) {
        ComputeCorners();
        SetSize(scale);
    }
    if (scaleDuration > 0) {
        // The tween's getter and setter share this float, which has to outlive the call. With a
        // scale of 1 and a duration of 1, the factor runs from 4 down to 1 within a second.
        auto factor = std::make_shared<float>(openingFactor);
        TweenTo<float>([factor] { return *factor; },
                       [this, factor](const float& value) {
                           *factor = value;
                           SetSize(value);
                       },
                       scale, scaleDuration, this);
    }
}

void GuideMask::ComputeCorners() {
    GameUIManager& manager = GameUIManager::Instance();
    const Camera& camera = manager.uiCamera();
    const Transform& canvas = manager.uiCanvas()->GetTransform();
    const std::array<Vec3, 4> corners = target->transform.WorldCorners();
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec3 screen = camera.WorldToScreenPoint(corners[index]);
        // A corner that has no point on the canvas plane falls back to the canvas origin.
        targetCorners[index] = camera.ScreenToLocalPointIn(canvas, Vec2(screen)).value_or(Vec2(0));
    }
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = targetCorners;
    // Half the width and half the height are added to the bottom left corner: a target from (100,
    // 50) to (300, 150) has its centre at (200, 100).
    center = {bottomLeft.x + (bottomRight.x - bottomLeft.x) * 0.5f, bottomLeft.y + (topLeft.y - bottomLeft.y) * 0.5f};
    if (Material* material = SharedMaterial())
        material->SetVector("_Center", Vec4(center, 0, 0));
}

void GuideMask::SetSize(float factor) {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = targetCorners;
    const float halfWidth = (bottomRight.x - bottomLeft.x) * 0.5f;
    const float halfHeight = (topLeft.y - bottomLeft.y) * 0.5f;
    Material* material = SharedMaterial();
    if (!material)
        return;
    // The shaders take half sizes. For a 200 by 100 target and factor 4, the rectangle gets 400
    // and 200. The circle gets half the diagonal, about 111.8, times 4, or about 447; at factor 1
    // it therefore passes through the target's corners.
    if (type == EGuideType::Circle) {
        material->SetFloat("_Slider", std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight) * factor);
    } else {
        material->SetFloat("_SliderX", halfWidth * factor);
        material->SetFloat("_SliderY", halfHeight * factor);
    }
}

bool GuideMask::IsRaycastLocationValid(Vec2 screen, const Camera* camera) const {
    if (!target)
        return true;
    const Camera* seeing = camera ? camera : GameUIManager::Instance().uiCanvas()->worldCamera.Get();
    // False inside the target is what lets the tap through. With no camera given and none on the
    // canvas, the layer takes the tap.
    return !seeing || !seeing->RectContainsScreenPoint(target->transform, screen);
}

void GuideMask::AddClickListener(const Action<PointerEventData&>& handler) {
    TambloClickEventer::Get(*imgBg)->onClick.AddListener(handler);
}

void GuideMask::RemoveClickListener(const Action<PointerEventData&>& handler) {
    TambloClickEventer::Get(*imgBg)->onClick.RemoveListener(handler);
}

// The pointer is borrowed from the image and is null until Awake has found or added one, so
// callers test it.
Material* GuideMask::SharedMaterial() const {
    return imgBg ? imgBg->material.get() : nullptr;
}
