/*
 * Derives the canvas's scale factor from the display size, on enabling and again in every
 * `Update`, so that a resized display is followed. Disabling puts back the canvas's own defaults.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Display.h"

#include <cmath>

REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFactorFor(Vec2 display) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || display.x <= 0 || display.y <= 0)
        return 1;
    const float widthLog = std::log2(display.x / referenceResolution.x);
    const float heightLog = std::log2(display.y / referenceResolution.y);
    // With the reference 750 x 1624, a display of 1500 x 1624 gives the logarithms 1 and 0;
    // matched at 0.5, the factor is 2^0.5, about 1.41.
    return std::exp2(Lerp(widthLog, heightLog, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::OnEnable() {
    Apply();
}

void CanvasScaler::Update() {
    Apply();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = Object().FindComponent<Canvas>()) {
        canvas->SetScaleFactor(1);
        canvas->SetReferencePixelsPerUnit(100);
    }
}

void CanvasScaler::Apply() {
    Canvas* canvas = Object().FindComponent<Canvas>();
    if (!canvas || !Display::IsRunning())
        return;
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    canvas->SetScaleFactor(ScaleFactorFor(Display::Get().Size()));
}
