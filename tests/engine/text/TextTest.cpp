/*
 * Runs Text inside a live scene and checks the meshes, sizes and links that come out. Label builds
 * a camera, a canvas and one text from attributes and runs a frame; tests then change public
 * fields, run another frame and read CurrentMesh. Quads have four corners, so vertex counts tell
 * how many glyphs or sprites were drawn. Glyph pictures come from the shared Font::Get(), whose
 * atlas the tests also query.
 */
#include "engine/text/Text.h"

#include "engine/scene/Camera.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "tests/support/EngineTest.h"

namespace {

/// Counts how often the text's mesh is built.
class BuildCounter : public MeshEffect {
public:
    // Goes up once for each ModifyMesh call, which makes rebuilding visible from outside.
    int builds = 0;

    void ModifyMesh(Mesh& /*mesh*/, const Graphic& /*graphic*/) override { ++builds; }
};

class TextTest : public EngineTest {
protected:
    /// A text of the given attributes on a screen-space canvas, after one frame.
    Ref<Text> Label(std::string_view attributes) {
        const auto root = Build(Format(R"(<Node name="root">
              <Camera name="camera" tag="MainCamera" position="0 0 -10"/>
              <Node name="canvas"><Canvas worldCamera="camera"/>
                <Text name="label" size="200 100" {0}/>
              </Node>
            </Node>)",
                                       attributes));
        RunFrames(1);
        return root->FindDescendant("label")->GetComponent<Text>();
    }

    /// The quads of the mesh, each as the colour of its first corner.
    static std::vector<Color32> QuadColours(const Mesh& mesh) {
        std::vector<Color32> colours;
        // Steps over four corners at a time, one quad.
        for (size_t corner = 0; corner < mesh.vertices.size(); corner += 4)
            colours.push_back(mesh.vertices[corner].color);
        return colours;
    }
};

TEST_F(TextTest, ReadsItsFieldsFromATemplate) {
    const Ref<Text> label = Label(R"(text="提现" fontSize="30" fontStyle="BoldAndItalic" alignment="MiddleCenter"
        horizontalOverflow="Overflow" verticalOverflow="Overflow" lineSpacing="1.5" richText="false"
        resizeTextForBestFit="true" resizeTextMinSize="12" resizeTextMaxSize="20" outlineColor="#123"
        outlineWidth="2")");
    EXPECT_EQ(label->text, "提现");
    EXPECT_EQ(label->fontStyle, FontStyle::BoldAndItalic);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->verticalOverflow, VerticalWrapMode::Overflow);
    EXPECT_FALSE(label->richText);
    EXPECT_EQ(label->resizeTextMaxSize, 20);
    // The size of 30 gives way to best fit, which stops at its maximum of 20.
    EXPECT_EQ(label->EffectiveFontSize(), 20);
    EXPECT_FLOAT_EQ(label->outlineWidth, 2);
}

TEST_F(TextTest, BuildsItsMeshOnlyWhenSomethingChanges) {
    const Ref<Text> label = Label(R"(text="<color=#ff0000>红</color>绿" color="#fff")");
    const Ref<BuildCounter> counter = label->Object().AddComponent<BuildCounter>();
    // Asks for the mesh once, so a build caused by adding the counter is over before the count is
    // noted.
    label->CurrentMesh();
    const int first = counter->builds;
    RunFrames(3);
    label->CurrentMesh();
    EXPECT_EQ(counter->builds, first);

    label->text = "红绿蓝";
    RunFrames(1);
    EXPECT_EQ(label->CurrentMesh().vertices.size(), 12u);
    // The frame and the CurrentMesh call after it share one build; a second one would show here.
    EXPECT_EQ(counter->builds, first + 1);

    label->color = Color{0, 0, 1, 1};
    RunFrames(1);
    EXPECT_EQ(QuadColours(label->CurrentMesh())[0], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(counter->builds, first + 2);
}

TEST_F(TextTest, TintsRunsAndDrawsTheOutlineBeneath) {
    const Ref<Text> label =
        Label(R"(text="<color=#ff0000>红</color>绿" color="#0000ff88" outlineWidth="2" outlineColor="#00ff00")");
    // Both outline quads come before both glyph quads, and later quads cover earlier ones. The
    // colour tag replaces red, green and blue but keeps the text's alpha, 0x88 = 136, which the
    // outline takes too.
    EXPECT_THAT(QuadColours(label->CurrentMesh()),
                testing::ElementsAre(Color32{0, 255, 0, 136}, Color32{0, 255, 0, 136}, Color32{255, 0, 0, 136},
                                     Color32{0, 0, 255, 136}));
    EXPECT_EQ(label->MainTexture(), Font::Get().Atlas().Page().get());
}

TEST_F(TextTest, SlantsItalicGlyphs) {
    const Ref<Text> label = Label(R"(text="中<i>中</i>")");
    const auto& corners = label->CurrentMesh().vertices;
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_FLOAT_EQ(corners[1].position.x, corners[0].position.x);
    // Corner 1 lies above corner 0. They share an x in the upright glyph, while in the slanted
    // one, at 4 and 5, the upper corner is shifted right by more than a tenth of the height.
    EXPECT_GT(corners[5].position.x - corners[4].position.x, 0.1f * (corners[5].position.y - corners[4].position.y));
}

TEST_F(TextTest, BuildsItsMeshAgainWhenTheAtlasGrows) {
    const Ref<Text> label = Label(R"(text="中")");
    const float width = label->CurrentMesh().vertices[2].uv.x - label->CurrentMesh().vertices[0].uv.x;
    GlyphAtlas& atlas = Font::Get().Atlas();
    const unsigned revision = atlas.Revision();
    // Asks for new large glyphs until the page runs out of room and the atlas revision changes.
    for (char32_t code = U'一'; atlas.Revision() == revision; ++code)
        Font::Get().Glyph({code, 200, false, 0});
    const auto& corners = label->CurrentMesh().vertices;
    // The glyph keeps its pixels on a page twice as wide, so its share of the width halves.
    // Coordinates from the earlier mesh would point at the wrong part of the page.
    EXPECT_FLOAT_EQ(corners[2].uv.x - corners[0].uv.x, width / 2);
}

TEST_F(TextTest, RasterisesAtTheSizeInDisplayPixels) {
    const Ref<Text> label = Label(R"(text="中" fontSize="14")");
    label->OwningCanvas()->SetScaleFactor(2);
    RunFrames(1);
    label->CurrentMesh();
    // A font size of 14 at a canvas scale of 2 is 28 display pixels, and that is the size the
    // glyph is stored under.
    EXPECT_NE(Font::Get().Atlas().Find({U'中', 28, false, 0}), nullptr);
}

TEST_F(TextTest, DrawsAHugeGlyphFromAPictureThatFitsTheAtlas) {
    const Ref<Text> label =
        Label(R"(text="中" fontSize="5000" horizontalOverflow="Overflow" verticalOverflow="Overflow")");
    const auto& corners = label->CurrentMesh().vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Dividing by the world scale turns the width back into canvas units. The quad must keep the
    // size asked for, however small the picture behind it.
    EXPECT_GT((corners[2].position.x - corners[0].position.x) / label->GetTransform().WorldScale().x, 4000);
}

TEST_F(TextTest, OffersItsPreferredSize) {
    const Ref<Text> label = Label(R"(text="你好世界" fontSize="10")");
    // Four characters of 10 on one line, whatever the width of the rectangle.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 40);
    label->GetTransform().SetSize({25, 100});
    // Unlike the width, the preferred height depends on the rectangle: 25 holds two characters a
    // line, so four need two lines.
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 2 * Font::Get().Line(10).height);

    label->Object().AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    label->text = "你好";
    RunFrames(1);
    // The fitter applies the new preferred width, 2 x 10, during the frame.
    EXPECT_FLOAT_EQ(label->GetTransform().Size().x, 20);
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPoint) {
    const Ref<Text> label = Label(R"(text="我已阅读并同意<link=privacy>隐私政策</link>" fontSize="20")");
    // Eleven characters of 20 need 220 units, more than the 200 of the template; the wider
    // rectangle keeps them on one line.
    label->GetTransform().SetSize({400, 40});
    const Camera* camera = Camera::Main().Get();
    const auto screenOf = [&](float x) {
        const Rect rect = label->GetTransform().LocalRect();
        return Vec2(camera->WorldToScreenPoint(
            label->GetTransform().TransformPoint({rect.x + x, rect.y + rect.height - 10, 0})));
    };
    // Seven characters come before the link, so it starts at 7 x 20 = 140, and 170 lies in its
    // second character.
    EXPECT_EQ(label->LinkAt(screenOf(7 * 20 + 30)), "privacy");
    EXPECT_EQ(label->LinkAt(screenOf(30)), std::nullopt);
}

TEST_F(TextTest, DrawsInlineSpritesThroughTheirTexture) {
    const Ref<Text> label = Label(R"(text="<sprite name=coin>元")");
    auto coin = Sprite::Of(std::make_shared<Texture>(Vec2Int(20, 10), std::vector<uint8_t>{}));
    // The tag says just "coin", so a sprite is found by the last part of its path as well.
    coin->name = "Art/Icon/coin";
    label->sprites.push_back(coin);
    RunFrames(1);
    // The text's own mesh holds the one character; the sprite is drawn by an InlineSprites
    // component below it, since it needs another texture.
    EXPECT_EQ(label->CurrentMesh().vertices.size(), 4u);
    const Ref<InlineSprites> sprites = label->Object().GetComponentInChildren<InlineSprites>();
    ASSERT_TRUE(sprites);
    EXPECT_EQ(sprites->MainTexture(), coin->texture.get());
    const Mesh& quads = sprites->CurrentMesh();
    ASSERT_EQ(quads.vertices.size(), 4u);
    // The picture is 20 x 10, so its quad is twice as wide as high.
    EXPECT_NEAR(quads.vertices[2].position.x - quads.vertices[0].position.x,
                2 * (quads.vertices[2].position.y - quads.vertices[0].position.y), 1e-3f);

    auto wide = Sprite::Of(std::make_shared<Texture>(Vec2Int(40, 10), std::vector<uint8_t>{}));
    wide->name = "coin";
    label->sprites[0] = wide;
    RunFrames(1);
    EXPECT_EQ(sprites->MainTexture(), wide->texture.get());

    // Cloning the label clones its InlineSprites child too. The copy must take that child over,
    // with itself as owner, rather than add a second one.
    const Ref<Text> copy = Instantiate(label, label->Object().Parent());
    copy->text = "<sprite=0><sprite=0>";
    RunFrames(1);
    const auto copies = copy->Object().GetComponentsInChildren<InlineSprites>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->owner, copy);
    EXPECT_EQ(copies[0]->CurrentMesh().vertices.size(), 8u);
}

} // namespace
