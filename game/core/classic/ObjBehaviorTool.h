#pragma once

#include "engine/base/Math.h"
#include "engine/tween/TweenHandle.h"

class SceneObject;

/// The older board's tile moves.
class ObjBehaviorTool {
public:
    /// Moves the object to a local position in `seconds`, with a bounce at the end; the tween belongs to the
    /// object.
    static TweenHandle SceneObjMoveLocalLine(SceneObject& obj, Vec3 to, float seconds);
};
