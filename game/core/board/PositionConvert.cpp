#include "game/core/board/PositionConvert.h"

#include "engine/scene/Camera.h"
#include "game/core/board/CubeClearLinks.h"

namespace {

Ref<Camera> UICamera() {
    const auto& camera = CubeClearLinks::Get().GetUICamera;
    return camera ? camera() : nullptr;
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
    const Ref<Camera> camera = UICamera();
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

Vec3 PositionConvert::ScreenPointToUIPoint(const Transform& rect, Vec2 screen) {
    const Ref<Camera> camera = UICamera();
    return camera ? camera->ScreenToWorldPointIn(rect, screen) : Vec3(screen, 0);
}

Vec2 PositionConvert::ScreenPointToUILocalPoint(const Transform& parent, Vec2 screen) {
    const Ref<Camera> camera = UICamera();
    if (!camera)
        return screen;
    return camera->ScreenToLocalPointIn(parent, screen).value_or(Vec2(0));
}
