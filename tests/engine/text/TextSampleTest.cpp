/*
 * Loads the TextSample template, runs one frame and checks that its texts have a mesh and fit
 * their rectangles. It then looks up single nodes by name for best fit, inline sprites and links,
 * so renaming those nodes in the sample breaks the test.
 */
#include "engine/assets/Assets.h"
#include "engine/text/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using TextSampleTest = EngineTest;

TEST_F(TextSampleTest, TheSampleLoadsAndEveryTextFitsItsRectangle) {
    const auto sample = Assets::Get().Instantiate("TextSample");
    ASSERT_TRUE(sample);
    RunFrames(1);
    for (const Ref<Text>& text : sample->GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(text->CurrentMesh().IsEmpty()) << text->Object().name;
        EXPECT_TRUE(text->Layout().Fits()) << text->Object().name;
    }
    const auto fit = sample->FindDescendant("fit")->GetComponent<Text>();
    EXPECT_LT(fit->EffectiveFontSize(), 60);
    const auto stars = sample->FindDescendant("styles")->GetComponentInChildren<InlineSprites>();
    ASSERT_TRUE(stars);
    // Four corners a sprite, so two sprites.
    EXPECT_EQ(stars->CurrentMesh().vertices.size(), 8u);
    EXPECT_EQ(sample->FindDescendant("agreement")->GetComponent<Text>()->Parsed().links,
              (std::vector<std::string>{"privacy", "user"}));
}

} // namespace
