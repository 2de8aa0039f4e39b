/*
 * Tests the helpers shared by the screens: toasts, the button that shrinks and sounds, time and
 * text formatting, picture loading and the mask. Toasts are followed over time, from their start
 * through their final column to their removal. Buttons are built from markup and pressed through
 * the real pointer path, so a press and its release are separate steps with frames in between. The
 * formatting helpers are checked by value alone.
 */
#include "game/screens/tools/UITools.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/screens/tools/ButtonEx.h"
#include "game/screens/tools/UIRollTipMsgBox.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/support/SoundLog.h"

namespace {

class UIToolsTest : public ScreenTest<> {
protected:
    // The interface gets thirty frames to settle before positions are read and pressed.
    UIToolsTest() { RunFrames(30); }

    /// Presses the pointer on the object through the real pointer path; `Release` lets go there.
    Vec3 Press(const SceneObject& target) {
        // The screen point is returned so that the release lands where the press did, even if the
        // target has moved or shrunk by then.
        const Vec3 screen = camera.WorldToScreenPoint(target.transform.Position());
        Input::Get().PressPointer(screen);
        RunFrames(1);
        return screen;
    }

    void Release(Vec3 screen) {
        Input::Get().ReleasePointer(screen);
        RunFrames(1);
    }

    SoundLog sounds;
};

} // namespace

TEST_F(UIToolsTest, ToastsInABurstEndInAColumnAndGoAfterTwoAndAHalfSeconds) {
    // No frame runs between the three calls, so they have to be spread out by the host and not by
    // time.
    UITools::OpenUIFlapScreen("第一条");
    UITools::OpenUIFlapScreen("第二条");
    UITools::OpenUIFlapScreen("第三条");
    const auto host = manager.GetUI<UIRollTipMsgBox>();
    ASSERT_TRUE(host);
    const auto toasts = host->GetSubScreens<UIFlapScreen>();
    ASSERT_EQ(toasts.size(), 3u);
    const auto view = host->View<UIRollTipMsgBoxCtrl>();
    // This object is the template that the toasts are copied from, so it must stay hidden itself.
    EXPECT_FALSE(view->flapScreenCtrl->Object().ActiveSelf());
    const auto first = toasts[0]->View<UIFlapScreenCtrl>();
    EXPECT_EQ(first->tmpContent[0]->text, "第一条");
    EXPECT_EQ(first->tmpContent[1]->text, "第一条");
    // No frame has run yet, so the toast still stands at its starting point.
    EXPECT_EQ(first->Object().transform.LocalPosition(), view->origon->transform.LocalPosition());

    // Just short of two and a half seconds: the movement and the fade are over, but the toasts
    // still exist.
    engine.RunFor(2.45);
    const Vec3 end = view->end->transform.LocalPosition();
    for (size_t i = 0; i < toasts.size(); ++i) {
        const Vec3 at = toasts[i]->View<UIFlapScreenCtrl>()->Object().transform.LocalPosition();
        // The oldest toast ends at the end mark, and toast i ends i spaces below it.
        EXPECT_NEAR(at.y, end.y - view->space * static_cast<float>(i), 0.5f) << i;
    }
    EXPECT_FLOAT_EQ(first->tmpContent[0]->Object().GetComponent<CanvasGroup>()->alpha, 0);

    // This brings the total to 2.65 seconds, past the end of the toasts' life.
    engine.RunFor(0.2);
    EXPECT_TRUE(host->GetSubScreens<UIFlapScreen>().empty());
    // The reference reads as empty once its object is destroyed, so this shows that the toast is
    // gone and not only hidden.
    EXPECT_FALSE(first);
    EXPECT_TRUE(manager.IsHasUI<UIRollTipMsgBox>());
}

TEST_F(UIToolsTest, TheToastHostOpenedWithoutAMessageShowsNone) {
    // One pass has no parameter at all, the other a plain one that is not of a message's type;
    // both have to be accepted.
    for (const std::shared_ptr<ScreenParameter>& param :
         {std::shared_ptr<ScreenParameter>(), std::make_shared<ScreenParameter>()}) {
        manager.OpenUI<UIRollTipMsgBox>(param);
        const auto host = manager.GetUI<UIRollTipMsgBox>();
        ASSERT_TRUE(host);
        EXPECT_TRUE(host->GetSubScreens<UIFlapScreen>().empty());
        manager.CloseUI<UIRollTipMsgBox>();
        RunFrames(30);
    }
}

TEST_F(UIToolsTest, AButtonShrinksWhilePressedAndClicksWithASound) {
    // The flag affects the shrinking only; the click and its sound are expected either way.
    for (const bool isScale : {true, false}) {
        sounds.Clear();
        const Ref<SceneObject> canvas = root->FindDescendant("Screens");
        const Ref<SceneObject> object =
            Build(R"(<ButtonEx name="b" layer="UI" size="200 100"><Image/></ButtonEx>)", canvas);
        const Ref<ButtonEx> button = object->GetComponent<ButtonEx>();
        button->isScale = isScale;
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        RunFrames(30);
        const Vec3 at = Press(*object);
        // A tenth of a second is enough for the shrink to reach its final 0.8.
        engine.RunFor(0.1);
        EXPECT_FLOAT_EQ(object->transform.LocalScale().x, isScale ? 0.8f : 1) << isScale;
        Release(at);
        engine.RunFor(0.1);
        EXPECT_FLOAT_EQ(object->transform.LocalScale().x, 1) << isScale;
        EXPECT_EQ(clicks, 1) << isScale;
        EXPECT_THAT(sounds.Names(), testing::ElementsAre("btn")) << isScale;
        // Removed before the next pass, so that the old button does not lie over the new one and
        // take its press.
        object->Destroy();
        RunFrames(1);
    }
}

TEST_F(UIToolsTest, ARefusedClickStillSounds) {
    const Ref<SceneObject> object =
        Build(R"(<ButtonEx name="b" layer="UI" size="200 100" interactable="false"><Image/></ButtonEx>)",
              root->FindDescendant("Screens"));
    int clicks = 0;
    object->GetComponent<ButtonEx>()->onClick.AddListener([&clicks] { ++clicks; });
    RunFrames(30);
    // The press still reaches the disabled button and sounds, but its listeners are not called.
    Release(Press(*object));
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("btn"));
}

TEST_F(UIToolsTest, FormatsTimes) {
    // Halves go to the even second: 59.5 becomes 60 and reads 01:00, while 58.5 becomes 58. The
    // hours appear from 3600 on and start again after a day, so 90000 seconds, or 25 hours, read
    // 01:00:00.
    const std::pair<float, std::string_view> cases[] = {{59.5f, "01:00"}, {58.5f, "00:58"},    {3600, "01:00:00"},
                                                        {0, "00:00"},     {90000, "01:00:00"}, {754, "12:34"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UITools::FormatTime(seconds), text) << seconds;
}

TEST_F(UIToolsTest, ATimeTextThatIsNoNumberReadsAsZero) {
    // The leading 12 is not used: a text that is not wholly a number counts as 0 and is logged
    // once.
    EXPECT_EQ(UITools::ConvertUtcToDateTime("12ab"), UITools::ConvertUtcToDateTime("0"));
    EXPECT_EQ(log.Count("Not a time in whole seconds"), 1);
    const auto later = UITools::ConvertUtcToDateTime("1894708860");
    const auto earlier = UITools::ConvertUtcToDateTime("1894708800");
    // The earlier time goes first; 1894708860 - 1894708800 gives 60 seconds.
    EXPECT_EQ(UITools::GetTwoTimeDuration(earlier, later), std::chrono::seconds(60));
}

TEST_F(UIToolsTest, TextsComeFromTheTableOrSayWhichIdIsMissing) {
    GameDataManager::Instance().languageConfig = {{8, "再过{0}关可提现"}};
    // The first argument after the id takes the place of {0}.
    EXPECT_EQ(UITools::GetTextLanguage(8, 3), "再过3关可提现");
    EXPECT_EQ(UITools::GetTextLanguage(7), "not found id:7");
}

TEST_F(UIToolsTest, APictureFromAnotherSchemeIsRefused) {
    std::vector<bool> heard;
    UITools::RequireTexture([&heard](bool isLoaded, const std::shared_ptr<Texture>&) { heard.push_back(isLoaded); },
                            "file:///etc/passwd");
    RunFrames(2);
    // The caller still hears back exactly once, with false, so it need not wait for a picture that
    // will not come.
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_EQ(log.TakeErrors("Not an http or https address"), 1);
    UITools::RequireTexture([&heard](bool isLoaded, const std::shared_ptr<Texture>&) { heard.push_back(isLoaded); },
                            "");
    RunFrames(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UIToolsTest, TheMaskOpensAndClosesAndAClosedOneStaysClosed) {
    // Closing a mask that is not open must leave nothing behind that would cancel the opening on
    // the next line.
    UITools::SetMaskPanel(false);
    UITools::SetMaskPanel(true);
    RunFrames(1);
    EXPECT_TRUE(manager.IsHasUI("UIMaskPanel"));
    UITools::SetMaskPanel(false);
    RunFrames(1);
    EXPECT_FALSE(manager.IsHasUI("UIMaskPanel"));
}
