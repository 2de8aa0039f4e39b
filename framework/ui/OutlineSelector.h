#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "framework/ui/GlybFontManager.h"

/// Gives the rich-text label on its object the outline material `outType` of font `fontType` from the table, at
/// start and on `Apply`; nothing changes when the table has no such entry or outline.
class OutlineSelector : public Component {
public:
    GlybFontType fontType = GlybFontType::Font1;
    GlybOutlineType outType = GlybOutlineType::DEFAULT;
    Ref<Text> text;

    COMPONENT_FIELDS(Component, fontType, outType, text)

    void Apply();

protected:
    void Start() override { Apply(); }
};
