/*
 * Measures the target as half extents and blends the hole in the material from the scaled size to
 * the true one.
 */
#include "game/screens/tutorial/RectGuide.h"

REGISTER_COMPONENT(RectGuide);

void RectGuide::MeasureTarget(float scale) {
    const Vec2 half = TargetSize() / 2.0f;
    width = half.x;
    height = half.y;
    scalewidth = width * scale;
    scaleheight = height * scale;
}

void RectGuide::ApplySize(float blend) {
    if (!material)
        return;
    // With a half width of 50 and a scale of 4, blend 0 gives 200, 0.5 gives 125 and 1 gives 50.
    material->SetFloat("_SliderX", scalewidth + (width - scalewidth) * blend);
    material->SetFloat("_SliderY", scaleheight + (height - scaleheight) * blend);
}
