#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/PointerHandler.h"

/// Turns a click on a link of the rich-text label on its object into `onClickLink` with the link's id; a click
/// beside the links raises nothing.
class GlybscriptLink : public Component, public PointerClickHandler {
public:
    Event<std::string> onClickLink;
    Ref<Text> text;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override { text = Object().GetComponent<Text>(); }
};
