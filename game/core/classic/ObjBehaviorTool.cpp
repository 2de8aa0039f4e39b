/*
 * Starts a local move eased with `OutBounce` and returns the handle through which a caller can
 * stop it.
 */
#include "game/core/classic/ObjBehaviorTool.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

TweenHandle ObjBehaviorTool::SceneObjMoveLocalLine(SceneObject& obj, Vec3 to, float seconds) {
    return TweenLocalMove(obj, to, seconds).SetEase(Ease::OutBounce);
}
