#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

/// What an SVG picture says about itself as a sprite, in attributes of its root element: `data-border="l b r t"`,
/// the nine-slice border in pixels, and `data-ppu`, its pixels per world unit.
struct SpriteMetadata {
    Vec4 border{0};
    std::optional<float> pixelsPerUnit;

    /// Throws `AssetError` naming the file when an attribute is malformed; a file that is no SVG has none.
    static SpriteMetadata Read(std::string_view fileName, std::string_view text);
};
