/*
 * Looks up an outline material by font and outline type and copies its settings to the label
 * beside it.
 */
#include "framework/ui/OutlineSelector.h"

REGISTER_COMPONENT(OutlineSelector);

void OutlineSelector::Apply() {
    text = Object().GetComponent<Text>();
    const FontUnit* unit = GlybFontManager::GetFontUnit(static_cast<int>(fontType));
    // A negative outType turns into a huge index here, so the range test below rejects it too.
    const auto outline = static_cast<size_t>(outType);
    if (!text || !unit || outline >= unit->outlineList.size() || !unit->outlineList[outline])
        return;
    const std::shared_ptr<Material>& material = unit->outlineList[outline];
    text->material = material;
    // A material without this value leaves the label's colour as it was.
    const auto found = material->values.find("_OutlineColor");
    if (found != material->values.end())
        text->outlineColor = {found->second.x, found->second.y, found->second.z, found->second.w};
    text->outlineWidth = material->GetFloat("_OutlineWidth");
    text->SetDirty();
}
