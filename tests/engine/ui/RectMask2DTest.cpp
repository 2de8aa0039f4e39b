/*
 * Builds masks and images from markup and checks the clip an image receives, first read back
 * through ClipRect and then by its effect on hit tests.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using RectMask2DTest = EngineTest;

} // namespace

TEST_F(RectMask2DTest, NestedMasksClipToTheirIntersection) {
    const auto outer = Build(R"(<RectMask2D name="outer" position="50 50" size="100 100">
        <RectMask2D name="inner" position="50 50" size="100 100"><Image name="image" size="10 10"/></RectMask2D>
        </RectMask2D>)");
    const auto image = outer->Find("inner/image")->GetComponent<Image>();
    // Boxes are centred on their positions: outer spans 0 to 100 on both axes and inner, centred
    // at 100, spans 50 to 150, which leaves 50 to 100.
    EXPECT_EQ(image->ClipRect(), (Rect{50, 50, 50, 50}));

    outer->Find("inner")->transform.SetAnchoredPosition({200, 0});
    // Inner now spans 200 to 300 across and overlaps nothing, yet a clip must still exist: an
    // empty optional means unclipped.
    const Rect apart = *image->ClipRect();
    EXPECT_EQ(apart.width * apart.height, 0);
    EXPECT_FALSE(apart.Contains(apart.Min()));

    outer->Find("inner")->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(image->ClipRect(), (Rect{0, 0, 100, 100}));
    outer->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(image->ClipRect(), std::nullopt);
}

TEST_F(RectMask2DTest, AHitMustFallInsideTheRectangleAndTheClip) {
    // Without a scaler one canvas unit is one pixel, and the canvas's centre is the display's.
    const auto root = Build(R"(<Node><Camera name="eye"/>
        <Canvas name="canvas" worldCamera="eye">
          <RectMask2D name="mask" position="50 50" size="100 100">
            <Image name="image" position="-50 -50" size="100 100"/></RectMask2D>
        </Canvas></Node>)");
    const auto image = root->Find("canvas/mask/image")->GetComponent<Image>();
    // Around the centre the mask covers 0 to 100 and the image -50 to 50, so only offsets from 0
    // to 50 lie in both.
    const Vec2 centre = Vec2(750, 1624) / 2.0f;
    EXPECT_TRUE(image->IsHitAt(centre + Vec2(25, 20)));
    EXPECT_FALSE(image->IsHitAt(centre + Vec2(-25, 20))) << "inside the image, outside the mask";
    EXPECT_FALSE(image->IsHitAt(centre + Vec2(60, 20))) << "inside the mask, outside the image";
}
