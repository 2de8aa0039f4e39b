/*
 * Converts points through two cameras. The world functions use the main camera and fall back to
 * the unconverted point when there is none, while the UI functions go through the canvas's camera,
 * which is fetched again on each call.
 */
#include "game/core/board/PositionConvert.h"

#include "engine/scene/Camera.h"
#include "framework/ui/GameUIManager.h"

namespace {

/// The canvas's camera, made when the canvas has none yet.
Camera& UICamera() {
    return GameUIManager::Instance().uiCamera();
}

} // namespace

Vec2 PositionConvert::WorldPointToScreenPoint(Vec3 world) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

Vec3 PositionConvert::ScreenPointToWorldPoint(Vec2 screen, float planeZ) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint(Vec3(screen, planeZ)) : Vec3(screen, planeZ);
}

Vec2 PositionConvert::UIPointToScreenPoint(Vec3 world) {
    return Vec2(UICamera().WorldToScreenPoint(world));
}

Vec3 PositionConvert::ScreenPointToUIPoint(const Transform& rect, Vec2 screen) {
    return UICamera().ScreenToWorldPointIn(rect, screen);
}

Vec2 PositionConvert::ScreenPointToUILocalPoint(const Transform& parent, Vec2 screen) {
    // When no local point comes back the result is (0, 0), which a caller cannot tell from a real
    // hit there.
    return UICamera().ScreenToLocalPointIn(parent, screen).value_or(Vec2(0));
}
