#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

/// Widgets of a progress line, without behaviour: its tip, bar and job button. The task screen and the withdrawal
/// page both lay their progress out with it.
class ProgressUIItem : public Component {
public:
    Ref<Text> txt_Tips;
    Ref<Slider> sldr_Progress;
    Ref<Button> btn_Job;
    Ref<Text> txt_btnText;

    COMPONENT_FIELDS(Component, txt_Tips, sldr_Progress, btn_Job, txt_btnText)
};
