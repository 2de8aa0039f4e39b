/*
 * Checks the small components and helpers that change how images, texts and buttons look or react.
 * OnCanvas places a piece of markup on a canvas and runs a frame, after which a component's effect
 * can be read from the graphic's material, its mesh or its text. Tests that alter something later
 * run another frame where the component needs one to follow. Clicks, presses and toggle events are
 * invoked directly, without going through the pointer input.
 */
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/PelmoEx.h"
#include "framework/ui/GlybStringUtils.h"
#include "framework/ui/GlybscriptLink.h"
#include "framework/ui/GradientEx.h"
#include "framework/ui/OutlineSelector.h"
#include "framework/ui/RoundRectImage.h"
#include "framework/ui/TextLanguageCfg.h"
#include "framework/ui/UIGrey.h"
#include "tests/support/EngineTest.h"

namespace {

class WidgetsTest : public EngineTest {
protected:
    /// The markup inside a screen-space canvas seen by the main camera, after one frame.
    Ref<SceneObject> OnCanvas(std::string_view markup) {
        // The camera carries the main camera tag because the link test looks it up through
        // Camera::Main. The markup needs a single root element, since the first child of the
        // canvas is what comes back.
        const auto root = Build(Format(R"(<Node name="root"><Camera name="camera" tag="MainCamera" position="0 0 -10"/>
            <Node name="canvas"><Canvas worldCamera="camera"/>{0}</Node></Node>)",
                                       markup));
        RunFrames(1);
        return root->FindDescendant("canvas")->Child(0);
    }

    // Looks at the material in effect, so an image that has none of its own still answers, with
    // "UI/Default".
    static bool HasShader(const Graphic& graphic, std::string_view address) {
        return graphic.EffectiveMaterial().shader == Material::ForShader(address)->shader;
    }
};

} // namespace

TEST_F(WidgetsTest, GreyComesAndGoesWithItsOwnMaterial) {
    const auto icon = OnCanvas(R"(<Image name="icon" size="50 50"><UIGrey/></Image>)");
    const Ref<Image> image = icon->GetComponent<Image>();
    EXPECT_TRUE(HasShader(*image, "Custom/UIGrey"));
    PelmoEx::SetGrey(*icon, false);
    EXPECT_TRUE(HasShader(*image, "UI/Default"));

    const auto plain = OnCanvas(R"(<Image name="plain" size="50 50"/>)");
    // This image has no UIGrey in its markup; SetGrey works without it.
    PelmoEx::SetGrey(*plain, true);
    EXPECT_TRUE(HasShader(*plain->GetComponent<Image>(), "Custom/UIGrey"));
    EXPECT_NE(plain->GetComponent<Image>()->material, image->material) << "each image greys with a material of its own";
}

TEST_F(WidgetsTest, RoundedCornersFollowTheRectangle) {
    const auto card = OnCanvas(R"(<Image name="card" size="100 50"><RoundRectImage angle="12"/></Image>)");
    const Ref<RoundRectImage> round = card->GetComponent<RoundRectImage>();
    const std::shared_ptr<Material> material = card->GetComponent<Image>()->material;
    ASSERT_EQ(material, round->material);
    EXPECT_EQ(material->shader, Material::ForShader("Custom/RoundMask")->shader);
    EXPECT_EQ(material->GetFloat("_Width"), 100);
    EXPECT_EQ(material->GetFloat("_RoundRadius"), 12);

    card->transform.SetSize({200, 80});
    RunFrames(1);
    // Read through the pointer taken before the resize: the component updates its existing
    // material and does not swap in a new one.
    EXPECT_EQ(material->GetFloat("_Width"), 200);
    EXPECT_EQ(material->GetFloat("_Height"), 80);

    round->Destroy();
    RunFrames(1);
    EXPECT_EQ(card->GetComponent<Image>()->material, nullptr) << "its material went with it";
}

TEST_F(WidgetsTest, AGradientRunsBetweenItsTwoColours) {
    const auto bar = OnCanvas(R"(<Image name="bar" size="100 100"><GradientEx topColor="#ff0000"/></Image>)");
    const Mesh& mesh = bar->GetComponent<Image>()->CurrentMesh();
    // Four vertices are a single quad, so there are just the two end colours to check and no
    // blended ones. The bottom colour is not set in the markup and comes out as black.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    for (const Vertex& vertex : mesh.vertices) {
        const bool isTop = vertex.position.y > bar->transform.Position().y;
        EXPECT_EQ(vertex.color, isTop ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 255));
    }
}

TEST_F(WidgetsTest, OutlinesComeFromTheTable) {
    EXPECT_EQ(GlybFontManager::GetFontUnit(2), nullptr);
    ASSERT_TRUE(GlybFontManager::GetFontUnit(0));
    const auto label =
        OnCanvas(R"(<Text name="label" size="200 40" text="12"><OutlineSelector outType="NUM_1_Red"/></Text>)");
    const Ref<Text> text = label->GetComponent<Text>();
    // The outline type picks an entry of the font's list by position: NUM_1_Red is entry 1.
    EXPECT_EQ(text->material, GlybFontManager::GetFontUnit(0)->outlineList[1]);
    EXPECT_GT(text->outlineWidth, 0);

    const auto beyond =
        OnCanvas(R"(<Text name="beyond" size="200 40"><OutlineSelector fontType="Font2" outType="NUM_6"/></Text>)");
    EXPECT_EQ(beyond->GetComponent<Text>()->material, nullptr) << "an outline the font lacks changes nothing";
}

TEST_F(WidgetsTest, LabelsAndLinks) {
    // The link tags are escaped so that the markup parser passes them on as text. Seven characters
    // of size 20 stand before the link, which therefore starts at x = 140.
    const auto label = OnCanvas(R"(<Text name="label" size="400 40" fontSize="20"
        text="我已阅读并同意&lt;link=privacy&gt;隐私政策&lt;/link&gt;"><GlybscriptLink/><TextLanguageCfg languageId="0"/></Text>)");
    std::vector<std::string> clicked;
    label->GetComponent<GlybscriptLink>()->onClickLink.AddListener([&](std::string id) { clicked.push_back(id); });
    const Camera* camera = Camera::Main().Get();
    const auto click = [&](float x) {
        const Rect rect = label->transform.LocalRect();
        PointerEventData data;
        data.position =
            camera->WorldToScreenPoint(label->transform.TransformPoint({rect.x + x, rect.y + rect.height - 10, 0}));
        label->GetComponent<GlybscriptLink>()->OnPointerClick(data);
    };
    click(30);
    EXPECT_TRUE(clicked.empty());
    // 170 falls on the second character of the link, while 30 above falls on the second character
    // of the plain text.
    click(7 * 20 + 30);
    EXPECT_THAT(clicked, testing::ElementsAre("privacy"));
    EXPECT_FALSE(label->GetComponent<Text>()->text.empty());

    const auto tagged =
        OnCanvas(R"(<Text name="tagged" text="placeholder"><TextLanguageCfg languageId="1201"/></Text>)");
    EXPECT_EQ(tagged->GetComponent<Text>()->text, "");

    // One sprite per decimal digit, from the left, with the zero in the middle kept.
    EXPECT_EQ(GlybStringUtils::GlybNum(305), "<sprite=3><sprite=0><sprite=5>");
    EXPECT_EQ(GlybStringUtils::GlybSprite("coin"), "<sprite name=coin>");
}

TEST_F(WidgetsTest, ButtonsAndTogglesHaveOneListener) {
    const auto panel =
        OnCanvas(R"(<Node name="panel"><Button name="ok" size="10 10"/><Toggle name="sound" size="10 10"/>
        <Node name="badge"/></Node>)");
    std::vector<std::string> heard;
    const Ref<Button> button = panel->FindDescendant("ok")->GetComponent<Button>();
    PelmoEx::AddListener(button, [&] { heard.push_back("first"); });
    // Adding a listener through PelmoEx replaces the earlier one, for buttons and toggles alike,
    // so "first" is not heard.
    PelmoEx::AddListener(button, [&] { heard.push_back("second"); });
    button->Press();
    const Ref<Toggle> toggle = panel->FindDescendant("sound")->GetComponent<Toggle>();
    PelmoEx::AddListener(toggle, [&](bool) { heard.push_back("first toggle"); });
    PelmoEx::AddListener(toggle, [&](bool isOn) { heard.push_back(isOn ? "on" : "off"); });
    toggle->onValueChanged.Invoke(true);
    // An empty reference is accepted and has no effect.
    PelmoEx::AddListener(Ref<Button>(), [] {});
    EXPECT_THAT(heard, testing::ElementsAre("second", "on"));

    int completed = 0;
    const Vec3 start = panel->transform.Position();
    TweenMove(*panel, {5, 5, 0}, 1).OnComplete([&] { ++completed; });
    TweenMove(*panel->FindDescendant("badge"), {5, 5, 0}, 1).OnComplete([&] { ++completed; });
    // Stops the tween of the panel and also that of its child "badge". No frame has run since they
    // started, so the panel is still exactly at `start`, and neither completion callback may fire
    // afterwards.
    PelmoEx::StopTwindle(*panel);
    RunFrames(90);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(panel->transform.Position(), start) << "killed where they stood, not completed";
}
