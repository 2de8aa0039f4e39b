#pragma once

#include "engine/scene/SceneObject.h"

/// A currency icon that pops out of a point and falls away, then destroys itself.
class PopUnit : public Component {
public:
    /// The jump's height, in the parent's units.
    float height = 0;

    COMPONENT_FIELDS(Component, height)

    /// One jump to (jumpEnd.x, jumpEnd.y, 0) in the parent's space, in 0.8 s, slowing down.
    void DoAnima(Vec2 jumpEnd);
};

/// Pops copies of an icon out of their parent's origin at once, each to a random x in [`leftX`, `rightX`].
class CurrencyPopHelper {
public:
    static constexpr float leftX = -200;
    static constexpr float rightX = 200;

    static void ShowCurrencyPopAnimation(const Ref<PopUnit>& popUnit, const Ref<SceneObject>& parent, int count,
                                         float y);
};
