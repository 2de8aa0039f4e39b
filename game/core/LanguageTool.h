#pragma once

#include "engine/text/Text.h"

/// Gives the text widget on its object its text from the server's text table.
class LanguageTool : public Component {
public:
    Ref<Text> txt;

    /// The entry of the text table; 0 for none.
    int languageId = 0;

    COMPONENT_FIELDS(Component, languageId)

    /// Looks the entry up again, loading the text table first when it is still empty.
    void Apply();

protected:
    void Start() override;
};
