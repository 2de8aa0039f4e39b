#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <set>
#include <string_view>

struct ImFontAtlas;
class Font;

/// The GUI's font page, drawn from the engine's font face: printable ASCII plus exactly the characters that the
/// GUI's texts have asked for, so the page stays small even with Chinese labels. Main thread only.
class ImGuiFont {
public:
    /// The glyphs' height in display pixels.
    static constexpr int pixelSize = 24;

    /// Adds the characters of a UTF-8 text to those the page must hold. Any component may call this before it
    /// draws a text; the page is built again at the next frame when a character is new.
    static void Require(std::string_view text);

    /// Every character asked for so far, printable ASCII included.
    static const std::set<char32_t>& Characters();

    /// Builds the atlas's one font from the face: each character rasterised by the engine's font and placed as a
    /// glyph of its own. Gives the page as a texture.
    static std::shared_ptr<Texture> Build(ImFontAtlas& atlas, Font& face);

    /// Changes whenever a new character is asked for.
    static unsigned Revision();
};
