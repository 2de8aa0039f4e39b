#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

/// A button that shrinks to 0.8 of its size in 0.06 s while pressed and plays the sound "btn" on every click,
/// accepted or not.
class ButtonEx : public Button {
public:
    /// Whether a press scales the button.
    bool isScale = true;

    COMPONENT_FIELDS(Button, isScale)

    /// The press tween; kept after it completes, so that a release can play it backward.
    TweenHandle t;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    static constexpr float pressScale = 0.8f;
    static constexpr float pressSeconds = 0.06f;

protected:
    void Start() override;
};
