/*
 * Scales a picture evenly to fit an area and centres it there.
 */
#include "engine/device/Letterbox.h"

#include <algorithm>

Letterbox Letterbox::Fit(Vec2 picture, Vec2 area) {
    if (picture.x <= 0 || picture.y <= 0)
        return {};
    // The tighter side decides: 100 by 200 in 400 by 400 gives scale 2, offset (100, 0).
    const float scale = std::min(area.x / picture.x, area.y / picture.y);
    return {(area - picture * scale) / 2.0f, scale};
}
