#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

/// A 100 x 100 display whose canvas has one unit a pixel.
class TextDrawingTest : public EngineTest {
protected:
    TextDrawingTest()
        : EngineTest({}, [](EngineOptions& options) {
              options.graphics = GraphicsMode::Offscreen;
              options.size = {100, 100};
          }) {}

    /// How many pixels of each row, from the top, are mostly red.
    static std::vector<int> RedPerRow() {
        const std::shared_ptr<Texture> picture = Renderer::Get().Capture();
        const Vec2Int size = picture->Size();
        std::vector<int> counts(size.y);
        for (int row = 0; row < size.y; ++row)
            for (int column = 0; column < size.x; ++column) {
                const uint8_t* pixel = &picture->Pixels()[(static_cast<size_t>(row) * size.x + column) * 4];
                counts[row] += pixel[0] > 160 && pixel[1] < 80;
            }
        return counts;
    }
};

TEST_F(TextDrawingTest, DrawsGlyphsUprightFromTheAtlas) {
    Build(R"(<Node name="scene">
        <Node name="camera" tag="MainCamera" position="0 0 -10"><Camera/></Node>
        <Node name="canvas"><Canvas/>
            <Text name="label" size="100 100" text="T" fontSize="80" alignment="MiddleCenter" color="#f00"/>
        </Node>
    </Node>)");
    RunFrames(1);
    std::vector<int> counts = RedPerRow();
    std::erase(counts, 0);
    ASSERT_GT(counts.size(), 30u);
    // The bar of the T is at its top, so the first rows are wide and the last are the stem.
    EXPECT_GT(counts.front(), 3 * counts.back());
    EXPECT_LT(Renderer::Get().DrawCalls(), 3);
}

} // namespace
