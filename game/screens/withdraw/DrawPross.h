#pragma once

#include "engine/scene/SceneObject.h"

/// The next-withdrawal hint on a screen: each time it is enabled it shows the hint that the backend's withdraw
/// list gave, or hides both parts when there is none.
class DrawPross : public Component {
public:
    /// The objects that carry the hint's text and its slider.
    Ref<SceneObject> Txt_DrawTips;
    Ref<SceneObject> Slider;

    COMPONENT_FIELDS(Component, Txt_DrawTips, Slider)

protected:
    void OnEnable() override;
};
