#pragma once

#include "engine/base/Service.h"
#include "engine/text/GlyphAtlas.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

/// A font that cannot be found or read. The message names what was looked for.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The vertical measures of a line of one size, in the units of that size.
struct LineMetrics {
    /// From the baseline up to the top of the line.
    float ascent = 0;

    /// From the baseline down to the bottom of the line; negative.
    float descent = 0;

    /// From one baseline to the next at a line spacing of 1.
    float height = 0;
};

/// The one font face that all texts use, and the atlas of its glyph pictures.
///
/// Measures scale linearly with the size, so a layout in canvas units does not depend on the pixel size at which
/// its glyphs are drawn. Bold glyphs are the regular ones emboldened; an outline is the glyph's stroke, a picture of
/// its own that is drawn beneath the glyph.
class Font : public Service<Font> {
public:
    /// The face that is looked for when no file is given.
    static constexpr std::string_view chineseFamily = "Noto Sans CJK SC";

    /// How much wider emboldening makes a glyph, as a share of its size.
    static constexpr float boldening = 1.0f / 24;

    /// Opens the file, or with none fontconfig's match for a Chinese sans-serif face. Throws `FontError`.
    explicit Font(const std::string& file = {});
    ~Font();

    /// The file that the face was read from.
    const std::string& File() const { return file; }

    /// How far the pen moves past the character at the size.
    float Advance(char32_t code, float size, bool isBold) const;

    LineMetrics Line(float size) const;

    /// The glyph's picture, rasterised and added to the atlas on first use.
    const AtlasGlyph& Glyph(const GlyphKey& key);

    GlyphAtlas& Atlas() { return atlas; }

private:
    struct Library;

    std::unique_ptr<Library> library;
    std::string file;
    GlyphAtlas atlas;
    mutable std::unordered_map<char32_t, float> advances;
};
