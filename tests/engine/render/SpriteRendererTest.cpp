/*
 * Checks how a sprite renderer turns a sprite, its scale and its draw mode into pixels, mesh and
 * size. The first test reads drawn pixels back, the second inspects the mesh without looking at
 * any pixel, and the last builds the renderer from a template with a sprite loaded by address.
 */
#include "engine/render/SpriteRenderer.h"

#include "tests/engine/render/RenderTest.h"

namespace {

/// Two pixels: red on top of blue, rows from the top.
std::shared_ptr<Sprite> RedOverBlue() {
    auto sprite =
        Sprite::Of(std::make_shared<Texture>(Vec2Int(1, 2), std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    sprite->texture->isPixelated = true;
    // One pixel spans 1 / 0.2 = 5 units, so the picture of 1 by 2 pixels is drawn 5 by 10 units
    // large.
    sprite->pixelsPerUnit = 0.2f;
    return sprite;
}

using SpriteRendererTest = RenderTest;

} // namespace

TEST_F(SpriteRendererTest, DrawsUprightAndFlipped) {
    const Ref<SpriteRenderer> renderer = SceneObject::Create("tile")->AddComponent<SpriteRenderer>();
    renderer->sprite = RedOverBlue();
    EXPECT_EQ(renderer->DrawnSize(), Vec2(5, 10));
    EXPECT_EQ(PixelAt({20, 5}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt({20, 35}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt({5, 20}), (Color32{0, 0, 0, 255})) << "a fifth of a unit a pixel: 5 units wide";

    renderer->flipY = true;
    EXPECT_EQ(PixelAt({20, 5}), (Color32{0, 0, 255, 255}));
    // The colour multiplies the picture: flipped, the bottom is red, and red times green leaves
    // black.
    renderer->color = Color{0, 1, 0, 1};
    EXPECT_EQ(PixelAt({20, 35}), (Color32{0, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    auto sprite = Sprite::Of(std::make_shared<Texture>(Vec2Int(20, 10), std::vector<uint8_t>()));
    sprite->border = {4, 2, 6, 3};
    sprite->pixelsPerUnit = 10;
    const Ref<SpriteRenderer> renderer = SceneObject::Create("panel")->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->drawMode = SpriteDrawMode::Sliced;
    renderer->size = {6, 0.25f};
    const Mesh& mesh = renderer->CurrentMesh();
    // Nine patches of four vertices each make 36; the patch that closes in the middle row is still
    // counted.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    std::vector<float> xs, ys, us;
    for (const Vertex& vertex : mesh.vertices) {
        xs.push_back(vertex.position.x);
        ys.push_back(vertex.position.y);
        us.push_back(vertex.uv.x);
    }
    // Sorting first puts near-equal values side by side, which std::unique needs, and keeps b - a
    // from being negative in the comparison.
    const auto distinct = [](std::vector<float> values) {
        std::ranges::sort(values);
        values.erase(std::unique(values.begin(), values.end(), [](float a, float b) { return b - a < 1e-5f; }),
                     values.end());
        return values;
    };
    // At 10 pixels a unit the left border of 4 and the right one of 6 are 0.4 and 0.6 wide, so the
    // cuts lie at -3 + 0.4 = -2.6 and 3 - 0.6 = 2.4.
    EXPECT_THAT(distinct(xs), testing::Pointwise(testing::FloatNear(1e-5f), {-3.0f, -2.6f, 2.4f, 3.0f}));
    // Half a unit of border does not fit in a quarter: both sides shrink alike, and the middle closes.
    EXPECT_THAT(distinct(ys), testing::Pointwise(testing::FloatNear(1e-5f), {-0.125f, -0.025f, 0.125f}));
    // The uv cuts stay at the border's pixels whatever the drawn size: 4 / 20 = 0.2 and 1 - 6 / 20
    // = 0.7.
    EXPECT_THAT(distinct(us), testing::Pointwise(testing::FloatNear(1e-5f), {0.0f, 0.2f, 0.7f, 1.0f}));
}

class SpriteRendererTemplateTest : public EngineTest {
protected:
    SpriteRendererTemplateTest()
        : EngineTest({{"Art/Tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-ppu="4">)"
                                       R"(<rect width="8" height="8" fill="#ff8800"/></svg>)"}}) {}
};

TEST_F(SpriteRendererTemplateTest, TakesItsSpriteByAddressFromATemplate) {
    const auto tile = Build(R"(<Node name="tile">
        <SpriteRenderer sprite="Art/Tile.png" color="#ff000080" flipX="true" drawMode="Sliced" size="3 2"
                        sortingOrder="4"/>
    </Node>)");
    const Ref<SpriteRenderer> renderer = tile->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sprite->name, "Art/Tile");
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_EQ(renderer->DrawnSize(), Vec2(3, 2));
    EXPECT_TRUE(renderer->flipX);
    // The last two hex digits are alpha: 80 is 128.
    EXPECT_EQ(Color32::From(renderer->color), (Color32{255, 0, 0, 128}));

    // Simple mode ignores the size of 3 by 2 set above and goes back to the picture's own.
    renderer->drawMode = SpriteDrawMode::Simple;
    EXPECT_EQ(renderer->DrawnSize(), Vec2(2, 2)) << "8 pixels at 4 a unit";
}
