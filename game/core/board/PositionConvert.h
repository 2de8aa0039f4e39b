#pragma once

#include "engine/base/Math.h"

class Transform;

/// Turns points between the board's main camera, the screen and the canvas's camera. Without a main camera a point
/// stays as it is; the canvas's camera is made when there is none.
namespace PositionConvert {

/// The main camera's screen point of a world point.
Vec2 WorldPointToScreenPoint(Vec3 world);

/// The main camera's world point at a screen point, `planeZ` in front of the camera.
Vec3 ScreenPointToWorldPoint(Vec2 screen, float planeZ);

/// The screen point of a point in the canvas camera's world.
Vec2 UIPointToScreenPoint(Vec3 world);

/// The world point in the rectangle's plane under the screen point, through the canvas camera.
Vec3 ScreenPointToUIPoint(const Transform& rect, Vec2 screen);

/// The point in the parent rectangle's own space under the screen point, through the canvas camera.
Vec2 ScreenPointToUILocalPoint(const Transform& parent, Vec2 screen);

} // namespace PositionConvert
