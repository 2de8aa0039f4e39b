/*
 * Draws a small canvas of SVG images offscreen and checks the number of draw calls and single
 * pixels. The fixture builds the scene from markup, and the test then gives one image another
 * material to see the batch split. Canvas positions count from the centre with y upwards, pixels
 * from the top left with y downwards.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

// The attributes go into the svg element itself, which is how the blue square gets its border for
// sliced drawing.
std::string Square(std::string_view fill, std::string_view attributes = "") {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" {0}>)"
                  R"(<rect width="30" height="30" fill="{1}"/></svg>)",
                  attributes, fill);
}

/// A 200 x 400 display whose canvas has one unit a pixel, with two images on one page and a clipped third.
class CanvasDrawingTest : public EngineTest {
protected:
    CanvasDrawingTest()
        : EngineTest(
              {{"Art/Red.svg", Square("#ff0000")}, {"Art/Blue.svg", Square("#0000ff", R"(data-border="8 8 8 8")")}},
              [](EngineOptions& options) {
                  options.graphics = GraphicsMode::Offscreen;
                  options.size = {200, 400};
              }) {
        // The red image at (-50, 100) has its centre at pixel (100 - 50, 200 - 100) = (50, 100) of
        // the 200 x 400 display.
        Build(R"(<Node name="scene">
            <Node name="camera" tag="MainCamera" position="0 0 -10"><Camera/></Node>
            <Node name="canvas"><Canvas/>
                <Image name="red" position="-50 100" size="60 60" sprite="Art/Red"/>
                <Image name="blue" position="50 100" size="80 40" sprite="Art/Blue" type="Sliced"/>
                <Node name="view" position="0 -100" size="100 100"><RectMask2D/>
                    <Image name="wide" size="180 40" sprite="Art/Red"/>
                </Node>
            </Node>
        </Node>)");
    }

    Color32 PixelAt(Vec2Int fromTopLeft) {
        const std::shared_ptr<Texture> picture = Renderer::Get().Capture();
        // Four bytes a pixel, row by row from the top: (50, 100) starts at byte (100 * 200 + 50) *
        // 4 = 80200.
        const uint8_t* pixel =
            &picture->Pixels()[(static_cast<size_t>(fromTopLeft.y) * picture->Size().x + fromTopLeft.x) * 4];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};
constexpr Color32 black{0, 0, 0, 255};

} // namespace

TEST_F(CanvasDrawingTest, ImagesOfOnePageDrawTogetherUntilAClipOrAMaterialDiffers) {
    RunFrames(2);
    // Red and blue share one call; the clipped image needs the second, although it uses the same
    // sprite as the red one.
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2);
    EXPECT_EQ(PixelAt({50, 100}), red);
    EXPECT_EQ(PixelAt({150, 100}), blue);
    EXPECT_EQ(PixelAt({100, 300}), red);
    // The wide image reaches from x = 10 to 190 and the mask from 50 to 150, so 160 lies on the
    // image but is cut away.
    EXPECT_EQ(PixelAt({160, 300}), black) << "outside the mask";

    const auto blueImage = Scene::Get().Root().FindDescendant("blue")->GetComponent<Image>();
    blueImage->material = Material::ForShader("Custom/UIGrey");
    blueImage->SetDirty();
    RunFrames(1);
    // The blue image has left the shared batch, which gives one call each.
    EXPECT_EQ(Renderer::Get().DrawCalls(), 3);
    const Color32 grey = PixelAt({150, 100});
    EXPECT_EQ(grey.r, grey.b);
    // Blue's customary share in brightness is 0.114, and 0.114 * 255 is about 29.
    EXPECT_NEAR(grey.r, 29, 2);
}
