#pragma once

#include "engine/base/Action.h"
#include "engine/base/NamedEnum.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

#include <string_view>

class Canvas;
class Image;
class SceneObject;
class Transform;

/// How `UITool::SetImageSize` sizes an image: as given, at the sprite's own size, or to a width (height) with the
/// sprite's proportions; the adaptive ones never above the sprite's own size.
NAMED_ENUM(EImageSizeType, Custom = 0, NativeSize = 1, MatchWidth = 2, MatchHeight = 3, MatchWidthAdaptive = 4,
           MatchHeightAdaptive = 5);

/// Helpers for screens and their widgets.
namespace UITool {

/// A routine that waits for the end of the frame, captures the whole screen into a new texture (rows from the
/// top) and passes it on; nothing when the callback is empty.
Routine ScreenShotTex(Action<std::shared_ptr<Texture>> callBack);

/// True when anything that takes the pointer lies at the screen point (pixels from the bottom left): a graphic or
/// a collider.
bool IsPointerOverUIObject(Vec2 screenPosition);

/// The same for the graphics of the canvas only.
bool IsPointerOverUIObject(const Canvas& canvas, Vec2 screenPosition);

/// Sizes the image's rectangle, in canvas units, by the sprite's size in units at the screen manager's pixels per
/// unit. Nothing for the sprite-based modes when the image has no sprite.
void SetImageSize(Image& img, EImageSizeType type, Vec2 size);

/// Scales a sprite object so that it covers the main camera's view along its longer side, and centres it on the
/// camera, keeping its own depth. Nothing for an empty object or one without a sprite.
void MatchingAnimatorToCamera(const Ref<SceneObject>& obj);

/// Gives every particle system at or below the object the sorting order. The engine draws by order alone, so
/// `sortLayer` only names the intent.
void SetParticleOrder(SceneObject& go, int order, std::string_view sortLayer);

/// The world position of the point of the rectangle at `pivot` (0 to 1 on each axis).
Vec3 RectTransformPoint(const Transform& rectTransform, Vec2 pivot);

/// Where a pop-up as large as the rectangle (in screen pixels) goes next to the rectangle's position, kept inside
/// the screen: a world point of the UI camera at depth 10. A rectangle larger than the screen keeps its position.
Vec3 GetNewVector(const Transform& rect);

} // namespace UITool
