/*
 * Start fills the object's text once from a nonzero `languageId`; Apply finds the widget anew and
 * repeats the lookup on demand.
 */
#include "game/core/LanguageTool.h"

#include "game/screens/tools/UITools.h"

REGISTER_COMPONENT(LanguageTool);

void LanguageTool::Start() {
    txt = Object().GetComponent<Text>();
    if (languageId != 0 && txt)
        txt->text = UITools::GetTextLanguage(languageId);
}

void LanguageTool::Apply() {
    txt = Object().GetComponent<Text>();
    if (txt)
        UITools::GetTextLanguage(*txt, languageId);
}
