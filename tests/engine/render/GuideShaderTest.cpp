/*
 * Checks two cut-out shaders by probing pixels inside and outside their holes. Each test gets its
 * material from Mask, sets the hole's size on it and then draws; red is the covering quad and
 * black the background behind it.
 */
#include "tests/engine/render/RenderTest.h"

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color32 red32{255, 0, 0, 255};
constexpr Color32 black32{0, 0, 0, 255};
constexpr Rect wholeView{-5, -5, 10, 10};

/// The guides' cut-out shaders on a 40 x 40 mask whose hole is 10 units right of the centre.
class GuideShaderTest : public RenderTest {
protected:
    // The quad shares the returned material, so values that a test sets afterwards still take
    // effect. The centre of 10 puts the hole at pixel 20 + 10 = 30.
    std::shared_ptr<Material> Mask(std::string_view shader) {
        auto mask = Material::ForShader(shader);
        mask->SetVector("_Size", Vec4(40, 40, 0, 0));
        mask->SetVector("_Center", Vec4(10, 0, 0, 0));
        AddQuad(wholeView, red)->material = mask;
        return mask;
    }
};

} // namespace

TEST_F(GuideShaderTest, TheRectangleGuideDarkensAllButItsHole) {
    const auto mask = Mask("UI/RectGuide");
    // Half extents: a pixel 4 columns from the centre is still inside a value of 6.
    mask->SetFloat("_SliderX", 6);
    mask->SetFloat("_SliderY", 3);
    EXPECT_EQ(PixelAt({30, 20}), black32) << "the hole's centre lets the background through";
    EXPECT_EQ(PixelAt({34, 21}), black32);
    EXPECT_EQ(PixelAt({30, 26}), red32) << "above the hole";
    EXPECT_EQ(PixelAt({20, 20}), red32) << "left of the hole";
}

TEST_F(GuideShaderTest, TheCircleGuideDarkensAllButItsRoundHole) {
    const auto mask = Mask("UI/CircleGuide");
    mask->SetFloat("_Slider", 5);
    EXPECT_EQ(PixelAt({30, 20}), black32);
    // About 3.5 pixels from the centre along the diagonal, within the radius of 5; the next probe
    // is nearly 8 away.
    EXPECT_EQ(PixelAt({32, 22}), black32);
    EXPECT_EQ(PixelAt({35, 25}), red32) << "beyond the radius along the diagonal";
    EXPECT_EQ(PixelAt({10, 20}), red32);
}
