/*
 * Checks how pictures are packed into shared texture pages and what each resulting sprite carries.
 * The fixture serves three small SVG files to the engine, and the tests either load sprites from
 * them through Assets or hand textures straight to the atlas. Page contents are read back through
 * PageColor, which looks in the page's pending writes, so the pixel checks need no renderer.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/assets/Assets.h"
#include "tests/support/EngineTest.h"

namespace {

// A 20 by 10 picture whose left half has the given fill and whose right half is blue, so a check
// at either end tells left from right. The attributes go into the root tag, where the border and
// scale are written.
std::string Svg(std::string_view attributes, std::string_view fill) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" {0}>)"
                  R"(<rect x="0" y="0" width="10" height="10" fill="{1}"/>)"
                  R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)",
                  attributes, fill);
}

class SpriteAtlasTest : public EngineTest {
protected:
    SpriteAtlasTest()
        : EngineTest({{"Art/Button.svg", Svg(R"(data-border="4 5 6 7" data-ppu="50")", "#ff0000")},
                      {"Art/Plain.svg", Svg("", "#00ff00")},
                      {"Art/Broken.svg", Svg(R"(data-border="4 5 six")", "#ff0000")}}) {}

    /// The page's pixel at a point of the region's space, (0, 0) its bottom left, from the writes that the page
    /// holds for the renderer: nothing draws here, so none has been sent.
    static std::array<uint8_t, 4> PageColor(const Sprite& sprite, Vec2 pixelOffset) {
        const Texture& page = *sprite.texture;
        const Vec2 bottomLeft = sprite.uv.Min() * Vec2(page.Size());
        // The offset counts up from the bottom while rows count down from the top, so y is turned
        // over: with the region's bottom at 0, an offset of 0.5 lands in the page's last row.
        // Negative offsets reach into the margin.
        const Vec2Int at(bottomLeft.x + pixelOffset.x,
                         page.Size().y - 1 - static_cast<int>(bottomLeft.y + pixelOffset.y));
        for (const Texture::Piece& piece : page.Pending()) {
            const Vec2Int inside = at - piece.region.origin;
            if (glm::all(glm::greaterThanEqual(inside, Vec2Int(0))) &&
                glm::all(glm::lessThan(inside, piece.region.extent))) {
                // Rows are tightly packed with four bytes a pixel, and the index is relative to
                // the piece, not to the page.
                const uint8_t* pixel =
                    &piece.rgba[(static_cast<size_t>(inside.y) * piece.region.extent.x + inside.x) * 4];
                return {pixel[0], pixel[1], pixel[2], pixel[3]};
            }
        }
        ADD_FAILURE() << "nothing was written at " << at.x << ", " << at.y;
        return {};
    }
};

// The comparisons are strict, so rectangles that merely share an edge do not count as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

} // namespace

TEST_F(SpriteAtlasTest, SvgSpritesShareAPageAndCarryTheirBorderAndScale) {
    // The address says .png though the file is an .svg, and the next one is a bare name without
    // folder or extension; both must find their sprite.
    const auto button = Assets::Get().Require<Sprite>("Art/Button.png");
    const auto plain = Assets::Get().Require<Sprite>("Plain");
    EXPECT_EQ(button->name, "Art/Button");
    EXPECT_EQ(button->size, Vec2(20, 10));
    EXPECT_EQ(button->border, Vec4(4, 5, 6, 7));
    EXPECT_EQ(button->pixelsPerUnit, 50);
    EXPECT_EQ(plain->border, Vec4(0));
    EXPECT_EQ(plain->pixelsPerUnit, 100);

    EXPECT_EQ(button->texture, plain->texture);
    EXPECT_EQ(button->texture->Size(), Vec2Int(SpriteAtlas::pageSize));
    EXPECT_FALSE(Overlap(button->uv, plain->uv));
    // The uv rectangle covers the picture alone, without its margin: scaled by the page size it is
    // 20 by 10 again.
    EXPECT_EQ(button->uv.Size() * float(SpriteAtlas::pageSize), Vec2(20, 10));

    using Rgba = std::array<uint8_t, 4>;
    EXPECT_EQ(PageColor(*button, {0.5f, 0.5f}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PageColor(*button, {19.5f, 9.5f}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PageColor(*plain, {0.5f, 0.5f}), (Rgba{0, 255, 0, 255}));
    // The margin repeats the edge, so that linear sampling at the edge stays inside the picture's colours.
    EXPECT_EQ(PageColor(*button, {-1.5f, 0.5f}), (Rgba{255, 0, 0, 255}));
    // The picture ends at 20 by 10, so this point lies diagonally outside its top right corner.
    EXPECT_EQ(PageColor(*button, {20.5f, 10.5f}), (Rgba{0, 0, 255, 255}));
}

TEST_F(SpriteAtlasTest, AMalformedBorderIsAnErrorNamingTheFile) {
    EXPECT_FALSE(Assets::Get().Load<Sprite>("Art/Broken"));
    EXPECT_EQ(log.TakeErrors("Art/Broken.svg: data-border needs four sizes"), 1);
}

TEST_F(SpriteAtlasTest, PicturesFillShelvesAndPagesWithoutOverlapping) {
    SpriteAtlas& atlas = SpriteAtlas::Get();
    const auto picture = [](Vec2Int size) { return std::make_shared<Texture>(size, std::vector<uint8_t>()); };
    std::vector<std::shared_ptr<Sprite>> sprites;
    sprites.reserve(5);
    for (int index = 0; index < 5; ++index)
        sprites.push_back(atlas.Add(picture({1000, 900})));
    EXPECT_EQ(atlas.PageCount(), 2);
    // Only the first four are compared with each other: the fifth lies on another page, where
    // equal uv values would be no overlap.
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b)
            EXPECT_FALSE(Overlap(sprites[a]->uv, sprites[b]->uv)) << a << " and " << b;
    EXPECT_EQ(sprites[0]->texture, sprites[3]->texture);
    EXPECT_NE(sprites[0]->texture, sprites[4]->texture);

    // A picture too wide for a page keeps a texture of its own size and uses all of it, and the
    // page count stays at 2.
    const auto huge = atlas.Add(picture({3000, 10}));
    EXPECT_EQ(huge->texture->Size(), Vec2Int(3000, 10));
    EXPECT_EQ(huge->uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(atlas.PageCount(), 2);
}

TEST_F(SpriteAtlasTest, EmptyPixelsTakeTheColourOfTheirNeighbourSoThatOutlinesDoNotDarken) {
    // The eight bytes describe an empty pixel and an opaque red one; the third pixel is expected
    // to come out empty too. Both empty ones must take on red but keep their alpha of 0.
    const auto picture = std::make_shared<Texture>(Vec2Int(3, 1), std::vector<uint8_t>{0, 0, 0, 0, 255, 0, 0, 255});
    const auto sprite = SpriteAtlas::Get().Add(picture);
    using Rgba = std::array<uint8_t, 4>;
    EXPECT_EQ(PageColor(*sprite, {0.5f, 0.5f}), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(PageColor(*sprite, {1.5f, 0.5f}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PageColor(*sprite, {2.5f, 0.5f}), (Rgba{255, 0, 0, 0}));
}
