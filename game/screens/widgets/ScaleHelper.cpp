#include "game/screens/widgets/ScaleHelper.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(ScaleHelper);

void ScaleHelper::Select() {
    SceneObject& object = Object();
    object.transform.SetLocalScale(Vec3(startVa.x, startVa.y, 1));
    pulse = MakeSequence();
    pulse.Append(TweenScale(object, Vec3(EndVa.x, EndVa.y, 1), dura));
    if (animationType_Custom == AnimationType_custom::scale_Loop)
        pulse.Append(TweenScale(object, Vec3(startVa.x, startVa.y, 1), dura));
    pulse.SetLoops(loop);
}
