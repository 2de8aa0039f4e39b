/*
 * Finds and opens one font face, measures characters from its unscaled metrics, and rasterises
 * glyphs on demand into the atlas. The constructor settles the file, either the caller's or a
 * fontconfig match, and opens it through FreeType. Measuring multiplies font units by size over
 * units per em and leaves the face's pixel size alone, while drawing sets that pixel size first. A
 * picture goes from atlas lookup through outline, optional emboldening and optional stroke to a
 * bitmap whose pixels the atlas copies.
 */
#include "engine/text/Font.h"

#include "engine/base/Format.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

namespace {

/// A character that any face for Chinese text has: 中.
constexpr FcChar32 chineseProbe = 0x4E2D;

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile MatchChineseFace() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Font::chineseFamily.data()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FontFile found;
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    // fontconfig returns its nearest face even when nothing really fits, so the match counts only
    // if its character set holds the probe.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
        FcCharSetHasChar(characters, chineseProbe)) {
        // The path belongs to the matched pattern, so it is copied before the pattern is destroyed
        // below.
        found.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    // Thrown only after the cleanup, so the failing path releases the fontconfig objects too.
    if (found.path.empty())
        throw FontError(Format("no font for Chinese text: fontconfig finds no face like \"{0}\" (install "
                               "fonts-noto-cjk, or name a font file in the setting font_file)",
                               Font::chineseFamily));
    return found;
}

} // namespace

struct Font::Library {
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    int sizeSet = 0;

    // Releases in reverse order of creation, since stroker and face belong to the FreeType
    // instance. The null checks matter when the `Font` constructor throws halfway and leaves some
    // of them unset.
    ~Library() {
        if (stroker)
            FT_Stroker_Done(stroker);
        if (face)
            FT_Done_Face(face);
        if (freeType)
            FT_Done_FreeType(freeType);
    }

    // Font units to units of the size: with 1000 units per em and size 20 the factor is 0.02, so
    // an advance of 500 becomes 10.
    float Scale(float size) const { return size / static_cast<float>(face->units_per_EM); }

    void SetPixelSize(int pixels) {
        if (std::exchange(sizeSet, pixels) != pixels)
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    }

    /// The glyph's outline at the current pixel size; null when the face cannot load it.
    FT_Glyph LoadOutline(char32_t code, bool isBold) {
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return nullptr;
        FT_Glyph glyph = nullptr;
        // Takes a copy out of the face's glyph slot, which the next load overwrites. The caller
        // owns the copy and must free it.
        if (FT_Get_Glyph(face->glyph, &glyph) != 0)
            return nullptr;
        if (isBold && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // FreeType outlines count in 1/64 pixel: at 48 pixels the strength is 48 * 64 / 24 =
            // 128, or two pixels.
            const auto strength = static_cast<FT_Pos>(std::lround(sizeSet * 64 * boldening));
            FT_Outline_EmboldenXY(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, strength, strength);
        }
        return glyph;
    }
};

Font::Font(const std::string& requested) : library(std::make_unique<Library>()) {
    const FontFile source = requested.empty() ? MatchChineseFace() : FontFile{requested, 0};
    file = source.path;
    if (FT_Init_FreeType(&library->freeType) != 0)
        throw FontError("the font library cannot start");
    const FT_Error error = FT_New_Face(library->freeType, file.c_str(), source.index, &library->face);
    if (error == FT_Err_Cannot_Open_Resource)
        throw FontError(Format("the font file \"{0}\" cannot be opened", file));
    if (error != 0)
        throw FontError(Format("the font file \"{0}\" cannot be read as a font", file));
    if (!FT_IS_SCALABLE(library->face))
        throw FontError(Format("the font file \"{0}\" has no outlines", file));
    FT_Stroker_New(library->freeType, &library->stroker);
}

Font::~Font() = default;

float Font::Advance(char32_t code, float size, bool isBold) const {
    auto found = advances.find(code);
    if (found == advances.end()) {
        FT_Face face = library->face;
        // Unscaled loading gives the advance in font units, so one cached number serves every
        // size. A character that fails to load is cached as 0.
        const bool isLoaded = FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE) == 0;
        found = advances.emplace(code, isLoaded ? static_cast<float>(face->glyph->advance.x) : 0.0f).first;
    }
    return found->second * library->Scale(size) + (isBold ? size * boldening : 0);
}

LineMetrics Font::Line(float size) const {
    const FT_Face face = library->face;
    const float scale = library->Scale(size);
    return {face->ascender * scale, face->descender * scale, face->height * scale};
}

const AtlasGlyph& Font::Glyph(const GlyphKey& key) {
    if (const AtlasGlyph* known = atlas.Find(key))
        return *known;
    library->SetPixelSize(key.pixelSize);
    FT_Glyph glyph = library->LoadOutline(key.code, key.isBold);
    // The failure is stored as an empty picture, so later calls find it in the atlas and do not
    // try again.
    if (!glyph)
        return atlas.Add(key, Vec2Int(0), Vec2Int(0), {}, 0);
    if (key.outline > 0) {
        // FreeType takes a radius here: 64 spreads the stroke one pixel to either side of the
        // contour.
        FT_Stroker_Set(library->stroker, key.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, library->stroker, 1);
    }
    // On success this frees the outline and puts the bitmap glyph in its place; on failure the old
    // glyph is still ours to free.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return atlas.Add(key, Vec2Int(0), Vec2Int(0), {}, 0);
    }
    const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = picture->bitmap;
    const Vec2Int size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    const int pitch = std::abs(bitmap.pitch);
    const AtlasGlyph& added = atlas.Add(key, size, {picture->left, picture->top},
                                        {bitmap.buffer, static_cast<size_t>(pitch) * bitmap.rows}, pitch);
    // The bitmap's buffer dies with the glyph, so this must follow `Add`. The returned reference
    // points into the atlas's map and holds until the atlas is emptied.
    FT_Done_Glyph(glyph);
    return added;
}
