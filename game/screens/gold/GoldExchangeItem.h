#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

/// A row of the gold rate ladder: the level from which it applies and its rate.
class GoldExchangeItem : public Component {
public:
    Ref<Text> Txt_pass;
    Ref<Text> Txt_Exchange;

    COMPONENT_FIELDS(Component, Txt_pass, Txt_Exchange)

    /// The current row's rate shows in red, the others in blue.
    void Init(int Stage_num, int Exchange, bool bIsNow);
};
