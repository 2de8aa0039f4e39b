#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"

/// Out and back, or out only.
NAMED_ENUM(AnimationType_custom, scale_Loop = 0, scale_Normal = 1);

/// A scale pulse of its object, started when the object starts.
class ScaleHelper : public Component {
public:
    Vec2 EndVa{1, 1};
    Vec2 startVa{1, 1};
    /// Seconds of one way.
    float dura = 1;
    AnimationType_custom animationType_Custom = AnimationType_custom::scale_Loop;
    /// Repeats; -1 is endless.
    int loop = -1;

    void Select();

    COMPONENT_FIELDS(Component, EndVa, startVa, dura, animationType_Custom, loop)

protected:
    void Start() override { Select(); }
    void OnDestroy() override { pulse.Kill(); }

private:
    SequenceHandle pulse;
};
