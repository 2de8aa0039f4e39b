/*
 * Derives the hole's radius and blends it linearly: a 6 by 8 target at scale 4 goes from 20
 * through 12.5 to 5.
 */
#include "game/screens/tutorial/CircleGuide.h"

#include <cmath>

REGISTER_COMPONENT(CircleGuide);

void CircleGuide::MeasureTarget(float scale) {
    const Vec2 half = TargetSize() / 2.0f;
    r = std::sqrt(half.x * half.x + half.y * half.y);
    scaleR = r * scale;
}

void CircleGuide::ApplySize(float blend) {
    if (material)
        material->SetFloat("_Slider", scaleR + (r - scaleR) * blend);
}
