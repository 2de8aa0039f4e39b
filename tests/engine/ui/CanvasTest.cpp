/*
 * Drives a screen canvas through display sizes and scaler settings, then checks which sorting
 * order images below nested canvases report. Both tests build the same markup: an outer canvas of
 * order 3 that holds an image, and an inner canvas of order 7 with an image of its own. The camera
 * stands away from the origin, so the canvas has to follow it to fill the view.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Display.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using CanvasTest = EngineTest;

constexpr std::string_view screen = R"(<Node>
    <Camera name="eye" position="30 -20 -5"/>
    <Canvas name="canvas" worldCamera="eye" sortingOrder="3">
      <CanvasScaler referenceResolution="750 1624"/>
      <Image name="inherits" size="10 10"/>
      <Canvas name="inner" overrideSorting="true" sortingOrder="7"><Image name="overrides" size="10 10"/></Canvas>
    </Canvas></Node>)";

} // namespace

TEST_F(CanvasTest, TheScalerBlendsWidthAndHeightAndTheCanvasFillsTheDisplay) {
    struct Row {
        Vec2Int display;
        float match, scale;
    };
    // The two ratios to the 750 x 1624 reference blend as powers, not as a plain average: 1500 x
    // 812 gives 2 and 0.5, which meet at 1 for a match of 0.5, where an average would give 1.25.
    // Likewise 1 and 2 meet at 1.4142.
    const Row rows[] = {{{1500, 812}, 0, 2},   {{1500, 812}, 0.5f, 1},       {{1500, 812}, 1, 0.5f},
                        {{750, 3248}, 0, 1},   {{750, 3248}, 0.5f, 1.4142f}, {{750, 3248}, 1, 2},
                        {{750, 1624}, 0.3f, 1}};
    const auto root = Build(screen);
    const auto canvas = root->Find("canvas")->GetComponent<Canvas>();
    const Camera& eye = *root->Find("eye")->GetComponent<Camera>();
    for (const Row& row : rows) {
        Display::Get().Resize(row.display);
        canvas->Object().GetComponent<CanvasScaler>()->matchWidthOrHeight = row.match;
        RunFrames(1);
        const std::string label = std::to_string(row.display.x) + " match " + std::to_string(row.match);
        EXPECT_NEAR(canvas->ScaleFactor(), row.scale, 1e-3) << label;
        // The canvas measures itself in scaled units: at scale 2 a 1500 x 812 display makes it 750
        // x 406.
        const Vec2 size = canvas->GetTransform().Size();
        EXPECT_NEAR(size.x * row.scale, row.display.x, 0.5) << label;
        EXPECT_NEAR(size.y * row.scale, row.display.y, 0.5) << label;
        // Corners 0 and 2 are opposite ends of the canvas, so projecting them to pixel (0, 0) and
        // to the display's size proves that it covers the view exactly.
        const auto corners = canvas->GetTransform().WorldCorners();
        const Vec3 bottomLeft = eye.WorldToScreenPoint(corners[0]), topRight = eye.WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(glm::distance(Vec2(bottomLeft), Vec2(0)), 0, 0.05) << label;
        EXPECT_NEAR(glm::distance(Vec2(topRight), Vec2(row.display)), 0, 0.05) << label;
        EXPECT_NEAR(bottomLeft.z, canvas->planeDistance, 1e-3) << label;
    }
    const unsigned revision = root->Find("canvas/inherits")->transform.Revision();
    RunFrames(2);
    EXPECT_EQ(root->Find("canvas/inherits")->transform.Revision(), revision) << "a still canvas moves nothing";
}

TEST_F(CanvasTest, NestedCanvasesKeepTheirParentsOrderUnlessTheyOverrideIt) {
    const auto root = Build(screen);
    EXPECT_EQ(root->Find("canvas/inherits")->GetComponent<Image>()->SortingOrder(), 3);
    const auto overrides = root->Find("canvas/inner/overrides")->GetComponent<Image>();
    EXPECT_EQ(overrides->SortingOrder(), 7);
    // The inner canvas still holds its own 7, but without the override the image reports the outer
    // 3.
    overrides->OwningCanvas()->overrideSorting = false;
    EXPECT_EQ(overrides->SortingOrder(), 3);
    EXPECT_EQ(&overrides->OwningCanvas()->RootCanvas(), root->Find("canvas")->GetComponent<Canvas>().Get());
}
