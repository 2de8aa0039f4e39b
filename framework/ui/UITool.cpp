/*
 * Stateless helpers that measure, place and capture screen content. Image sizing and pop-up
 * placement take their scale and camera from the screen manager, while sprite fitting uses the
 * main camera and the pointer tests ask the event system. Most of the arithmetic converts between
 * sprite pixels, units and screen pixels, so the unit of each argument matters.
 */
#include "framework/ui/UITool.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"

#include <cmath>

Routine UITool::ScreenShotTex(Action<std::shared_ptr<Texture>> callBack) {
    co_await EndOfFrame();
    if (!callBack)
        co_return;
    if (Renderer::IsRunning()) {
        callBack(Renderer::Get().Capture());
    } else {
        // Without a running renderer the callback still gets a texture of the display's size, but
        // with no pixel data.
        const Vec2Int size{Display::Get().Width(), Display::Get().Height()};
        callBack(std::make_shared<Texture>(size, std::vector<uint8_t>()));
    }
}

bool UITool::IsPointerOverUIObject(Vec2 screenPosition) {
    return !EventSystem::Get().RaycastAll(screenPosition).empty();
}

bool UITool::IsPointerOverUIObject(const Canvas& canvas, Vec2 screenPosition) {
    return !EventSystem::Get().RaycastUi(screenPosition, &canvas).empty();
}

void UITool::SetImageSize(Image& img, EImageSizeType type, Vec2 size) {
    Transform& rect = img.GetTransform();
    // Handled before the sprite check, so a custom size also works on an image without a sprite.
    if (type == EImageSizeType::Custom) {
        rect.SetSizeDelta(size);
        return;
    }
    // A zero width or height would become a divisor in the proportions below.
    if (!img.sprite || img.sprite->size.x <= 0 || img.sprite->size.y <= 0)
        return;
    // A sprite of 200 by 100 pixels at 100 pixels per unit gives bounds of 2 by 1; matching a
    // width of 300 then yields 300 by 150.
    const Vec2 bounds = img.sprite->size / img.sprite->pixelsPerUnit;
    const float ppu = GameUIManager::Instance().pixelsPerUnit();
    const auto matchWidth = [&] { rect.SetSizeDelta({size.x, size.x / bounds.x * bounds.y}); };
    const auto matchHeight = [&] { rect.SetSizeDelta({size.y / bounds.y * bounds.x, size.y}); };
    switch (type) {
    case EImageSizeType::NativeSize:
        img.SetNativeSize();
        break;
    case EImageSizeType::MatchWidth:
        matchWidth();
        break;
    case EImageSizeType::MatchHeight:
        matchHeight();
        break;
    case EImageSizeType::MatchWidthAdaptive:
        // With bounds of 2 by 1 and a manager value of 100, a width of 300 gives 1.5 and falls
        // back to the native size, while 150 gives 0.75 and yields 150 by 75.
        if (size.x / bounds.x / ppu > 1)
            img.SetNativeSize();
        else
            matchWidth();
        break;
    case EImageSizeType::MatchHeightAdaptive:
        if (size.y / bounds.y / ppu > 1)
            img.SetNativeSize();
        else
            matchHeight();
        break;
    case EImageSizeType::Custom:
        break;
    }
}

void UITool::MatchingAnimatorToCamera(const Ref<SceneObject>& obj) {
    const Ref<Camera> camera = Camera::Main();
    if (!obj || !camera)
        return;
    const Ref<SpriteRenderer> renderer = obj->GetComponent<SpriteRenderer>();
    if (!renderer)
        return;
    const Vec3 scale = obj->transform.WorldScale();
    // A mirrored object has a negative scale, and its extent must still come out positive.
    const Vec2 bounds = renderer->DrawnSize() * Vec2(std::abs(scale.x), std::abs(scale.y));
    const float height = 2 * camera->orthographicSize;
    const float width = height * camera->Aspect();
    // The view's longer side picks the axis to fit. With an orthographic size of 5 and an aspect
    // of 2 the view is 20 by 10, so a sprite 8 wide is scaled by 2.5.
    const float along = height >= width ? bounds.y : bounds.x;
    if (along <= 0)
        return;
    const float factor = (height >= width ? height : width) / along;
    // Multiplies the present local scale, so the proportions and any mirroring survive.
    obj->transform.SetLocalScale(obj->transform.LocalScale() * factor);
    const Vec3 centre = camera->GetTransform().Position();
    obj->transform.SetPosition({centre.x, centre.y, obj->transform.Position().z});
}

void UITool::SetParticleOrder(SceneObject& go, int order, std::string_view /*sortLayer*/) {
    for (const Ref<ParticleSystem>& particles : go.GetComponentsInChildren<ParticleSystem>(true))
        particles->sortingOrder = order;
}

Vec3 UITool::RectTransformPoint(const Transform& rectTransform, Vec2 pivot) {
    // The offset is measured from the rectangle's own pivot: for a size of 200 by 100 with its
    // pivot at the middle, the corner (1, 1) lies at (100, 50).
    const Vec2 local = (pivot - rectTransform.Pivot()) * rectTransform.Size();
    return rectTransform.TransformPoint({local, 0});
}

Vec3 UITool::GetNewVector(const Transform& rect) {
    const Vec2 size = rect.Size();
    const auto screenWidth = static_cast<float>(Display::Get().Width());
    const auto screenHeight = static_cast<float>(Display::Get().Height());
    // Being too large on one axis is enough. Past this check the extent fits the screen on both
    // axes, which the clamping below relies on.
    if (size.x > screenWidth || size.y > screenHeight) {
        const Vec3 position = rect.Position();
        return {position.x, position.y, 0};
    }
    Camera& camera = GameUIManager::Instance().uiCamera();
    const Vec3 point = camera.WorldToScreenPoint(rect.Position());
    const auto place = [](float at, float extent, int screen) {
        // The screen's half is counted in whole pixels, rounded down.
        const int half = screen / 2;
        float corner = at - extent / 2;
        // Shifts the corner by half the extent towards the middle of the screen. On a screen of
        // 1920 with an extent of 200, a position of 1500 gives 1400 and then 1300, while 300 gives
        // 200 and then 300.
        corner += corner >= static_cast<float>(half) ? -extent / 2 : extent / 2;
        if (corner < 0)
            corner = 0;
        // Cannot push the corner below zero again, since the extent is at most the screen's size.
        if (corner + extent > static_cast<float>(screen))
            corner = static_cast<float>(screen) - extent;
        return corner;
    };
    const float x = place(point.x, size.x, Display::Get().Width());
    const float y = place(point.y, size.y, Display::Get().Height());
    return camera.ScreenToWorldPoint({x, y, 10});
}
