#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

/// Tags the rich-text label on its object with a text id; a label with an id starts empty, for its screen to fill.
class TextLanguageCfg : public Component {
public:
    Ref<Text> txt;
    int languageId = 0;

    COMPONENT_FIELDS(Component, txt, languageId)

    /// Takes the label again.
    void Apply() { txt = Object().GetComponent<Text>(); }

protected:
    void Start() override;
};
