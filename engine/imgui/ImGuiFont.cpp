/*
 * Collects the characters that texts ask for and builds the GUI's font page from them. The wanted
 * set is shared by the whole process and only grows; its revision tells a caller that a page built
 * earlier lacks something. Building reserves a rectangle for each character, lets the atlas pack
 * them, and then copies the pixels over from the engine's own glyph page.
 */
#include "engine/imgui/ImGuiFont.h"

#include "engine/text/Font.h"

#include <imgui.h>

#include <cmath>
#include <cstring>

namespace {

struct CharacterSet {
    std::set<char32_t> characters;
    unsigned revision = 1;

    CharacterSet() {
        for (char32_t code = 0x20; code < 0x7f; ++code)
            characters.insert(code);
    }
};

CharacterSet& Wanted() {
    static CharacterSet set;
    return set;
}

/// Decodes UTF-8 leniently: a broken sequence is skipped byte by byte.
std::u32string Decode(std::string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence's length; 0 marks a byte that cannot start
        // one.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for C3 A9 it leaves 3, and 3 << 6 | 0x29 is
        // U+00E9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        codes.push_back(code);
        i += length;
    }
    return codes;
}

struct Placed {
    char32_t code;
    int rect;
};

/// The glyph's picture in the engine's atlas page, rasterised again when the page was emptied since.
const AtlasGlyph& GlyphOf(Font& face, char32_t code) {
    const GlyphKey key{code, ImGuiFont::pixelSize, false, 0};
    if (const AtlasGlyph* found = face.Atlas().Find(key))
        return *found;
    return face.Glyph(key);
}

void CopyGlyph(Font& face, char32_t code, const ImFontAtlasCustomRect& rect, unsigned char* pixels, int pitch) {
    // Fetched before the page's pixels are read, because a missing glyph is rasterised at this
    // point.
    const AtlasGlyph& glyph = GlyphOf(face, code);
    const Texture& page = *face.Atlas().Page();
    const int pageWidth = page.Size().x;
    for (int row = 0; row < glyph.size.y && row < rect.Height; ++row) {
        const uint8_t* from =
            page.Pixels().data() + (static_cast<size_t>(glyph.origin.y + row) * pageWidth + glyph.origin.x) * 4;
        unsigned char* to = pixels + (static_cast<size_t>(rect.Y + row) * pitch + rect.X) * 4;
        std::memcpy(to, from, static_cast<size_t>(std::min<int>(glyph.size.x, rect.Width)) * 4);
    }
}

} // namespace

void ImGuiFont::Require(std::string_view text) {
    CharacterSet& set = Wanted();
    // Control characters and codes above 16 bits are left out, and a repeated character leaves the
    // revision alone, so it causes no rebuild.
    for (const char32_t code : Decode(text))
        if (code <= 0xffff && code >= 0x20 && set.characters.insert(code).second)
            ++set.revision;
}

const std::set<char32_t>& ImGuiFont::Characters() {
    return Wanted().characters;
}

unsigned ImGuiFont::Revision() {
    return Wanted().revision;
}

std::shared_ptr<Texture> ImGuiFont::Build(ImFontAtlas& atlas, Font& face) {
    atlas.Clear();
    // The built-in face only carries the font's record; every glyph that is drawn comes from the engine's face.
    static const ImWchar onlySpace[] = {0x20, 0x20, 0};
    ImFontConfig config;
    config.SizePixels = pixelSize;
    config.GlyphRanges = onlySpace;
    ImFont* font = atlas.AddFontDefault(&config);

    // The face's line is taller than the GUI's, so the glyphs are centred on it.
    const LineMetrics line = face.Line(pixelSize);
    // With ascent 28 and descent -7 the line is 35 high, 11 more than the 24 available: 28 - 5.5
    // rounds to a baseline 23 below the top.
    const float ascent = std::round(line.ascent + (pixelSize - (line.ascent - line.descent)) / 2);
    std::vector<Placed> placed;
    for (const char32_t code : Characters()) {
        const AtlasGlyph& glyph = GlyphOf(face, code);
        const ImVec2 offset(static_cast<float>(glyph.bearing.x), ascent - static_cast<float>(glyph.bearing.y));
        // A glyph without pixels, such as a space, still gets a 1 by 1 rectangle, since the atlas
        // takes no empty one and the glyph's advance is needed.
        const int rect =
            atlas.AddCustomRectFontGlyph(font, static_cast<ImWchar>(code), std::max(glyph.size.x, 1),
                                         std::max(glyph.size.y, 1), face.Advance(code, pixelSize, false), offset);
        placed.push_back({code, rect});
    }
    // Rectangles have no position until the atlas is built, hence the second pass for the pixels.
    atlas.Build();
    font->Ascent = ascent;
    font->Descent = ascent - pixelSize;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    for (const Placed& each : placed)
        CopyGlyph(face, each.code, *atlas.GetCustomRectByIndex(each.rect), pixels, width);
    auto texture = std::make_shared<Texture>(
        Vec2Int{width, height}, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4));
    // The atlas receives a bare pointer, so the caller must hold the returned texture for as long
    // as the atlas is drawn with.
    atlas.SetTexID(texture.get());
    return texture;
}
