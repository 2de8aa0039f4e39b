#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

/// One ticker item: a masked name, an avatar and an amount.
class Bullet : public Component {
public:
    Ref<Text> Txt_Icon;
    Ref<Text> Txt_Moneny;
    Ref<Image> Icon;

    /// Shows the avatar "Art/Icon/" + str + ".png", the name as first***last and the amount in yuan.
    void SetTxt(const std::string& name_first, const std::string& name_last, const std::string& str, float nMoneny);

    COMPONENT_FIELDS(Component, Txt_Icon, Txt_Moneny, Icon)
};
