/*
 * Checks templates from both ends: a stored sample is instantiated and its layout measured, and
 * faulty markup is built inline to see that the error points at its place.
 */
#include "engine/assets/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "tests/support/EngineTest.h"

namespace {

using UiTemplateTest = EngineTest;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the object's
// pivot; depth is dropped.
Vec2 CentreOf(const SceneObject& object) {
    const auto corners = object.transform.WorldCorners();
    return (Vec2(corners[0]) + Vec2(corners[2])) / 2.0f;
}

} // namespace

TEST_F(UiTemplateTest, TheSampleLoadsAndLaysItselfOut) {
    const auto sample = Assets::Get().Instantiate("UiSample");
    ASSERT_TRUE(sample);
    RunFrames(1);
    const SceneObject& card = *sample->Find("canvas/card");
    EXPECT_EQ(card.GetComponent<Image>()->type, ImageType::Sliced);
    EXPECT_FLOAT_EQ(card.Find("barSlot/bar")->GetComponent<Image>()->fillAmount, 0.6f);
    EXPECT_EQ(card.Find("photo")->GetComponent<RawImage>()->MainTexture()->Size(), Vec2Int(128, 96));

    // Six cells in rows of four, centred: the fifth starts the second row.
    const Vec2 first = CentreOf(*card.Find("grid/star0")), fifth = CentreOf(*card.Find("grid/star4"));
    EXPECT_NEAR(first.x, fifth.x, 1e-3);
    // World y grows upwards, so a later row or list entry has the smaller y.
    EXPECT_GT(first.y, fifth.y);
    EXPECT_LT(CentreOf(*card.Find("list/second")).y, CentreOf(*card.Find("list/first")).y);
    EXPECT_EQ(card.Find("list/third")->transform.Size(), Vec2(220, 108));

    const auto badge = card.Find("badge")->GetComponent<Image>();
    EXPECT_TRUE(badge->Object().GetComponent<Outline>());
    // The image's own quad has 4 vertices and the outline adds four shifted copies of it, 20 in
    // all.
    EXPECT_EQ(badge->CurrentMesh().vertices.size(), 5 * 4);
    EXPECT_EQ(badge->SortingOrder(), 0);
}

TEST_F(UiTemplateTest, MistakesNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Image type='Slised'/>", "inline.torbel:3: Image: type"},
        {"<Image fillAmount='most'/>", "inline.torbel:3: Image: fillAmount"},
        {"<Image sprite='Art/Sample/Nothing'/>", "inline.torbel:3: Image: there is no Sprite at the address"},
        {"<VerticalLayoutGroup padding='1 2 3'/>", "inline.torbel:3: VerticalLayoutGroup: padding"},
        {"<GridLayoutGroup constraint='Fixed'/>", "inline.torbel:3: GridLayoutGroup: constraint"},
        {"<Outline effectDistanse='1 1'/>", "inline.torbel:3: Outline: unknown key \"effectDistanse\""},
    };
    for (const auto& [markup, message] : cases)
        EXPECT_THAT([&] { Build("<Node>\n<Canvas name='canvas'>\n" + markup + "</Canvas></Node>"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
}
