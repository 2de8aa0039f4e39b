#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

/// Where an object shows on the screen, in pixels from the top left: a rectangle's corners, or the bounds of a
/// world sprite or collider, as seen by the camera that draws the object's layer. None for anything else.
std::optional<Rect> ScreenRectOf(const SceneObject& object);
