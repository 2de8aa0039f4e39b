/*
 * Checks the atlas through Font::Glyph, which must find a glyph again on a second request, and
 * directly through GlyphAtlas::Add with made-up pictures. Entry counts and page revisions tell a
 * stored glyph from a newly written one, and pixels and origins show that pictures survive when
 * the page grows.
 */
#include "engine/text/Font.h"

#include <gmock/gmock.h>

namespace {

TEST(GlyphAtlasTest, KeepsOneEntryForEachGlyphSizeAndLook) {
    Font font;
    const AtlasGlyph first = font.Glyph({U'中', 20, false, 0});
    const unsigned revision = font.Atlas().Page()->Revision();
    const AtlasGlyph again = font.Glyph({U'中', 20, false, 0});
    EXPECT_EQ(font.Atlas().Count(), 1);
    EXPECT_EQ(again.origin, first.origin);
    EXPECT_EQ(font.Atlas().Page()->Revision(), revision);

    const AtlasGlyph bold = font.Glyph({U'中', 20, true, 0});
    const AtlasGlyph outline = font.Glyph({U'中', 20, false, 2 * 64});
    const AtlasGlyph large = font.Glyph({U'中', 48, false, 0});
    const AtlasGlyph largeBold = font.Glyph({U'中', 48, true, 0});
    EXPECT_EQ(font.Atlas().Count(), 5);
    EXPECT_NE(bold.origin, first.origin);
    EXPECT_GE(largeBold.size.x, large.size.x + 2);
    EXPECT_GE(outline.size.x, first.size.x + 3);
    EXPECT_GT(outline.bearing.y, first.bearing.y);
}

TEST(GlyphAtlasTest, WritesCoverageAsWhiteWithAlpha) {
    Font font;
    const AtlasGlyph glyph = font.Glyph({U'一', 30, false, 0});
    const auto& pixels = font.Atlas().Page()->Pixels();
    const int side = font.Atlas().Page()->Size().x;
    const Vec2Int middle = glyph.origin + glyph.size / 2;
    // Pixels lie row by row in four bytes each; byte 3 is the coverage as alpha.
    const uint8_t* pixel = &pixels[(static_cast<size_t>(middle.y) * side + middle.x) * 4];
    EXPECT_EQ(pixel[0], 255);
    EXPECT_GT(pixel[3], 200);
}

TEST(GlyphAtlasTest, GrowsKeepingItsPicturesAndEmptiesWhenItCannot) {
    GlyphAtlas atlas(32, 64);
    int changes = 0;
    atlas.changed.AddListener([&changes] { ++changes; });
    const std::vector<uint8_t> coverage(100, 7);
    const AtlasGlyph first = atlas.Add({.code = 1}, {10, 10}, {0, 10}, coverage, 10);
    // With these eight, nine pictures of 10 x 10 overfill the 32 x 32 page, which grows to 64 x 64
    // in one change.
    for (char32_t code = 2; code <= 9; ++code)
        atlas.Add({.code = code}, {10, 10}, {0, 10}, coverage, 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(atlas.Page()->Size(), Vec2Int(64));
    EXPECT_EQ(atlas.Find({.code = 1})->origin, first.origin);
    EXPECT_EQ(atlas.Page()->Pixels()[(static_cast<size_t>(first.origin.y) * 64 + first.origin.x) * 4 + 3], 7);
    EXPECT_FLOAT_EQ(atlas.UvOf(first).width, 10.0f / 64);

    // A side of 64 has room for at most 6 x 6 = 36 such pictures, so forty cannot fit: the atlas
    // empties itself, which is the second change, and holds those added afterwards.
    for (char32_t code = 10; code <= 40; ++code)
        atlas.Add({.code = code}, {10, 10}, {0, 10}, coverage, 10);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(atlas.Find({.code = 1}), nullptr);
    EXPECT_LT(atlas.Count(), 31);
}

} // namespace
