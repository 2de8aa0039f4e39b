/*
 * Finds the label at start and empties it if its id is not zero.
 */
#include "framework/ui/TextLanguageCfg.h"

REGISTER_COMPONENT(TextLanguageCfg);

void TextLanguageCfg::Start() {
    Apply();
    if (txt && languageId != 0)
        txt->text.clear();
}
