/*
 * Drives the loading screen in two ways: by setting its progress directly, and by broadcasting a
 * target that its bar then creeps towards. The tests keep the two apart, since a bar filled
 * directly leaves the screen open while one filled by the routine closes it and reports
 * completion. The last test covers how a stored login changes the visible group and the target.
 */
#include "game/screens/loading/LoadingPanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameGlobeData.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class LoadingPanelScreenTest : public ScreenTest<> {
protected:
    void Open() {
        manager.OpenUI<LoadingPanelScreen>();
        RunFrames(1);
        screen = manager.GetUI<LoadingPanelScreen>();
        ASSERT_TRUE(screen);
        view = screen->View<LoadingPanelCtrl>();
    }

    void Close() {
        manager.CloseUI<LoadingPanelScreen>();
        RunFrames(2);
    }

    float Bar() const { return view->Load_sldr->Value(); }
    std::string Label() const { return view->Login_txt->text; }

    std::shared_ptr<LoadingPanelScreen> screen;
    Ref<LoadingPanelCtrl> view;
};

} // namespace

TEST_F(LoadingPanelScreenTest, SetsTheBarAndItsPercentage) {
    struct Case {
        float value;
        bool full;
        std::string label;
    };
    // The float nearest 0.95 lies below it: the bar stays short of full while the label reads 95%.
    const Case cases[] = {{0.96f, true, "100%"}, {0.5f, false, "50%"}, {0.95f, false, "95%"}, {0.2f, false, "20%"}};
    for (const Case& test : cases) {
        // A fresh screen for each case is needed because the bar never runs backwards: 0.5 after
        // 0.96 would be ignored on the same one.
        Open();
        screen->SetProgress(test.value);
        // Full means exactly 1, so 0.96 has to be raised to the end and not merely shown as 100%.
        EXPECT_EQ(Bar() == 1, test.full) << test.value;
        EXPECT_EQ(Label(), test.label) << test.value;
        Close();
    }
}

TEST_F(LoadingPanelScreenTest, TheBarShowsTheStatesValuesAndNeverRunsBackwards) {
    Open();
    screen->SetProgress(0.4f);
    engine.RunFor(1);
    EXPECT_EQ(Label(), "40%") << "the bar routine, whose target is 0, leaves the state's value";
    // A value below the present one is dropped: 0.1 after 0.4 leaves the label at 40%.
    screen->SetProgress(0.1f);
    EXPECT_EQ(Label(), "40%");
    screen->SetProgress(1);
    engine.RunFor(1);
    EXPECT_EQ(Label(), "100%");
    EXPECT_TRUE(manager.IsHasUI<LoadingPanelScreen>()) << "only the routine's own full bar closes the screen";
}

TEST_F(LoadingPanelScreenTest, TheBarCreepsToItsTargetAndClosesTheScreenWhenFull) {
    int completions = 0;
    EventManagerEx::GameInitComplete.AddEventListener([&completions] { ++completions; });
    Open();
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(0.2f);
    engine.RunFor(2);
    // The bar moves in steps and may rest a little off its target, hence the tolerance of 0.021.
    EXPECT_NEAR(Bar(), 0.2f, 0.021f);
    EXPECT_TRUE(manager.IsHasUI<LoadingPanelScreen>());
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(1);
    engine.RunFor(1.5);
    EXPECT_FALSE(manager.IsHasUI<LoadingPanelScreen>());
    // Counted rather than flagged, so a second completion would show as 2.
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingPanelScreenTest, OffersTheWeChatLoginUntilALoginIsStored) {
    Open();
    EXPECT_FALSE(view->hideGroup[0]->ActiveSelf());
    EXPECT_TRUE(view->hideGroup[1]->ActiveSelf());
    Close();

    // A default record is enough: what counts is that one is stored, not what it holds.
    GameGlobeData::Instance().SetGlobeData(LoginData{});
    Open();
    EXPECT_TRUE(view->hideGroup[0]->ActiveSelf());
    EXPECT_FALSE(view->hideGroup[1]->ActiveSelf());

    // The older launcher's 0.2 finds the record and sends the bar on to full.
    std::vector<float> targets;
    EventManagerEx::ChangeLoadingProgress.AddEventListener([&targets](float value) { targets.push_back(value); });
    EventManagerEx::ChangeLoadingProgress.BroadcastMessage(0.2f);
    // The screen listened first, so it handles 0.2 before this listener does and broadcasts 1 from
    // inside that call. The inner broadcast reaches this listener first, which gives 1 and then
    // 0.2.
    EXPECT_THAT(targets, testing::ElementsAre(1, 0.2f));
    // The outer 0.2 must not pull the target back down from 1.
    EXPECT_EQ(screen->maxVA, 1);
}
