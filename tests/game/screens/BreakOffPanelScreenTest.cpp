/*
 * Checks the connection-lost dialog: its two buttons, its behaviour when tapped elsewhere, and the
 * text for each login status. Open shows the dialog with two actions, lets 30 frames pass and
 * keeps its view for the tests to tap.
 */
#include "game/screens/dialog/BreakOffPanelScreen.h"

#include "engine/input/Input.h"
#include "framework/ui/GameUIManager.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class BreakOffPanelScreenTest : public ScreenTest<> {
protected:
    void Open(Action<> ok, Action<> exit) {
        manager.OpenUI<BreakOffPanelScreen>(std::make_shared<BreakOffPanelScreenParameter>("网络断开了", ok, exit));
        RunFrames(30);
        dialog = manager.GetUI<BreakOffPanelScreen>();
        // Ends this helper before the view is read from a null dialog.
        ASSERT_TRUE(dialog);
        view = dialog->View<BreakOffPanelCtrl>();
    }

    std::shared_ptr<BreakOffPanelScreen> dialog;
    Ref<BreakOffPanelCtrl> view;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(BreakOffPanelScreenTest, EachButtonClosesTheDialogAndThenRunsItsAction) {
    const std::pair<std::string, std::string> cases[] = {{"Begin_btn", "ok"}, {"Exit_btn", "exit"}};
    for (const auto& [button, action] : cases) {
        // The list outlives a round, so the previous button's entry has to go before exactly one
        // is expected.
        heard.clear();
        Open([this] { heard.emplace_back("ok"); }, [this] { heard.emplace_back("exit"); });
        EXPECT_EQ(view->Txt_Tips->text, "网络断开了");
        Tap(view->Object().FindDescendant(button).operator*());
        EXPECT_THAT(heard, testing::ElementsAre(action)) << button;
        EXPECT_FALSE(manager.IsHasUI<BreakOffPanelScreen>()) << button;
        RunFrames(30);
    }
}

TEST_F(BreakOffPanelScreenTest, ATapBesideTheCardDoesNothing) {
    // Both actions are empty, so the test watches only whether the dialog stays open.
    Open({}, {});
    Tap(*view->Object().Find("card"));
    // A point near the screen's corner, away from the card; press and release fall in separate
    // frames.
    const Vec2 corner{20, 20};
    Input::Get().PressPointer(corner);
    RunFrames(1);
    Input::Get().ReleasePointer(corner);
    RunFrames(1);
    EXPECT_TRUE(manager.IsHasUI<BreakOffPanelScreen>());
}

TEST_F(BreakOffPanelScreenTest, LoginFailuresHaveTheirTexts) {
    // Statuses 0 and 5 share the network text. The gap at 4 and values outside the range, 6 and
    // -1, give an empty text.
    const std::pair<int, std::string_view> cases[] = {{0, "当前网络错误，请检查网络后重试"},
                                                      {1, "当前配置错误，请检查配置后重试"},
                                                      {2, "登录失败，请重新尝试"},
                                                      {3, "设备异常，请重新尝试"},
                                                      {4, ""},
                                                      {5, "当前网络错误，请检查网络后重试"},
                                                      {6, ""},
                                                      {-1, ""}};
    for (const auto& [status, text] : cases)
        EXPECT_EQ(BreakOffPanelScreen::TipsFor(status), text) << status;
}
