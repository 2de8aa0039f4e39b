#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

/// The label of one chest prize: its amount between a fixed start and end.
class DayBoxItem : public Component {
public:
    Ref<Text> Txt_Count;
    std::string StrFirst;
    std::string StrLast;
    std::string str;
    Ref<SceneObject> img_Icon;
    double reward = 0;

    /// Keeps the text `StrFirst` + `Rewad` + `StrLast` and the amount.
    void RefreshItem(const std::string& Rewad, double reward);

    /// Shows the icon and the amount; from 1000 on, whole thousands with "K".
    void SetTxt_Count();

    COMPONENT_FIELDS(Component, Txt_Count, StrFirst, StrLast, str, img_Icon, reward)
};
