/*
 * Resolves a click through the label's own link lookup, using the camera that took the press.
 */
#include "framework/ui/GlybscriptLink.h"

REGISTER_COMPONENT(GlybscriptLink);

void GlybscriptLink::OnPointerClick(PointerEventData& eventData) {
    if (!text)
        return;
    if (const std::optional<std::string> id = text->LinkAt(eventData.position, eventData.PressEventCamera()))
        onClickLink.Invoke(*id);
}
