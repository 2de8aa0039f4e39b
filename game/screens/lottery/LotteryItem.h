#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

/// A timed lottery entry: a countdown to the draw, and a button that opens the lucky wheel once the entry is
/// ready.
class LotteryItem : public Component {
public:
    Ref<Text> Txt_Time;
    Ref<Text> Txt_Tips;
    float nDrawTime = 0;
    /// Seconds left.
    float nTime = 0;
    Ref<Button> btn_Draw;
    Ref<Slider> slider;
    float nReward = 0;

    /// State 0 is ready to draw; any other shows the reward that waits.
    void Init(float Time, int State, float reward, int now_date);

    COMPONENT_FIELDS(Component, Txt_Time, Txt_Tips, nDrawTime, nTime, btn_Draw, slider, nReward)

protected:
    void Update() override;

private:
    void SetLabel(const std::string& text);
};
