#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"

#include <map>

/// Names one picture of a glyph: a character at a size in display pixels, plain or emboldened, filled or as its
/// outline.
struct GlyphKey {
    char32_t code = 0;
    int pixelSize = 0;
    bool isBold = false;

    /// The outline's width in 1/64 of a display pixel; 0 for the filled glyph.
    int outline = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

/// Where a glyph's picture lies in the atlas page, and how it stands on the pen, in display pixels.
struct AtlasGlyph {
    /// The top left corner in the page, rows from the top.
    Vec2Int origin{0};
    Vec2Int size{0};

    /// From the pen on the baseline to the picture's left edge and up to its top edge.
    Vec2Int bearing{0};
};

/// The pictures of the glyphs in use, packed on shelves into one texture page. A full page is replaced by one
/// twice as wide and high that keeps the pictures where they were; a page that cannot grow further is emptied.
/// Either way `changed` is raised, since texture coordinates taken before are then out of date.
class GlyphAtlas {
public:
    /// Sides in pixels; both are powers of two.
    explicit GlyphAtlas(int firstSide = 512, int largestSide = 4096);

    /// Null when the glyph has not been added since the page was last emptied.
    const AtlasGlyph* Find(const GlyphKey& key) const;

    /// Copies a coverage picture (one byte a pixel, `pitch` bytes a row, rows from the top) into the page as white
    /// with that alpha, and marks the page for upload. An empty picture takes no room.
    const AtlasGlyph& Add(const GlyphKey& key, Vec2Int size, Vec2Int bearing, std::span<const uint8_t> coverage,
                          int pitch);

    const std::shared_ptr<Texture>& Page() const { return page; }

    /// The glyph's region in the current page, 0 to 1, y up from the bottom.
    Rect UvOf(const AtlasGlyph& glyph) const;

    int Count() const { return static_cast<int>(entries.size()); }

    /// Changes whenever the page grows or is emptied.
    unsigned Revision() const { return revision; }

    Event<> changed;

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    /// Finds room for a picture of that size with its padding; none when the page is full.
    std::optional<Vec2Int> Place(Vec2Int size);
    void MakeRoom();

    std::map<GlyphKey, AtlasGlyph> entries;
    std::vector<Shelf> shelves;
    std::vector<uint8_t> scratch;
    std::shared_ptr<Texture> page;
    int side;
    int largestSide;
    unsigned revision = 1;
};
