/*
 * Opens the sample screens by name and judges them by what they leave behind: a log line for a
 * button press, the texts they fill in, or a tile that releases itself. The fixture adds nothing
 * of its own; the manager, the log and the frame loop come from its base.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/VintaroHelper.h"
#include "framework/ui/GameUIManager.h"
#include "game/screens/samples/UITest.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class SampleScreensTest : public ScreenTest<> {};

} // namespace

TEST_F(SampleScreensTest, TheTemplateScreensButtonsSayWhoTheyAre) {
    const std::vector<std::pair<std::string, std::string>> cases{{"UIGuideScreen", "OnClick"},
                                                                 {"UIMainScreen", " mainCtrl.btn "}};
    for (const auto& [screen, line] : cases) {
        manager.OpenCSUI(screen);
        RunFrames(2);
        const Ref<Button> button = manager.GetUI(screen)->FindChild<Button>("btn");
        ASSERT_TRUE(button) << screen;
        button->onClick.Invoke();
        EXPECT_EQ(log.Count(line), 1) << screen;
        manager.CloseUI(screen);
        RunFrames(2);
    }
}

TEST_F(SampleScreensTest, TheLoadingTemplateShowsTheFrameRateAndThePingTenTimesASecond) {
    manager.OpenCSUI("UILoadingScreen");
    // At 60 frames a second a tenth of a second is 6 frames, so 12 frames leave room for the first
    // refresh.
    RunFrames(12);
    const auto screen = manager.GetUI("UILoadingScreen");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->FindChild<Text>("figures/text")->text.starts_with("FPS :"));
    EXPECT_EQ(screen->FindChild<Text>("figures/text1")->text, "网络延迟 :0");
}

TEST_F(SampleScreensTest, ALoadTestTileShowsItsSpriteAndATapReleasesIt) {
    const Ref<SceneObject> tile = VintaroHelper::Instance().InstantiateAndLoad("UITest2", root);
    ASSERT_TRUE(tile);
    const Ref<UITest> test = tile->GetComponent<UITest>();
    const std::shared_ptr<Sprite> owl = Assets::Get().Require<Sprite>("Art/CubeItemSprites/owl");
    test->SetSprite(owl);
    EXPECT_EQ(tile->GetComponent<Image>()->sprite, owl);
    RunFrames(1);
    test->btn->onClick.Invoke();
    RunFrames(1);
    // The Ref tests false once its object is gone, so the handle checked at the start also proves
    // the release.
    EXPECT_FALSE(tile);
}
