#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

/// One prize field of the lucky wheel: its picture and its caption.
class LotteryDrawItem : public Component {
public:
    Ref<Image> img;
    Ref<Text> txt;

    /// Shows the built-in sprite "UI/Lucky/" + Pic at its own size and the caption Content.
    void InitInfo(const std::string& Pic, const std::string& Content);

    COMPONENT_FIELDS(Component, img, txt)
};
