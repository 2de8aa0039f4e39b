/*
 * Walks the tutorial from a level start to its finished steps on the real screens. A level start
 * sets the stage number and lets the guide pick a step; the step opens its overlay, panel or
 * notice, and a tap or a claim completes it. Progress lives in two places: the guide's current
 * stage in memory, and one saved preference per finished step. The guide is a singleton and the
 * preferences outlast a case, so loops here must reset both. The board tests add a playing field,
 * whose tiles must settle before the overlay can copy them.
 */
#include "game/screens/tutorial/GuidePanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/Settings.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/CubeItem.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuideEmigratedPanelScreen.h"
#include "game/screens/tutorial/GuideWithdrawPanelScreen.h"
#include "game/screens/wechat/WeChatDrawTipsScreen.h"
#include "tests/framework/ui/ScreenTest.h"

#include <algorithm>
#include <cmath>

namespace {

using Row = FreshGuideConfig::FreshGuideInfo;

/// The tutorial on the real overlay, with the step table cached as the server sends it.
class GuidePanelScreenTest : public ScreenTest<> {
protected:
    // The table goes both into the config cache and into the guide. The guide works from its own,
    // while the restart test reads the cached one again to set up a new guide.
    GuidePanelScreenTest() {
        auto table = std::make_shared<FreshGuideConfig>();
        // Each pair is a step and the level that unlocks it. Level 1 has four steps, levels 2, 3
        // and 6 have one each, and levels 4 and 5 have none.
        const std::pair<int, int> steps[] = {{101, 1}, {102, 1}, {103, 1}, {201, 1}, {301, 2}, {401, 3}, {501, 6}};
        for (const auto& [id, level] : steps)
            table->data.FreshGuideConfig.push_back(
                Row{.guide_id = id, .is_unlock = 1, .unlock_level = level, .default_unlock_level = level});
        GameDataManager::Instance().configDic["FreshGuideConfig"] = table;
        guide.SetGuideConfig(*table);
    }

    // The stage number must be set before the check, which picks the step by it. The 30 frames
    // then give the opened screens half a second.
    void StartLevel(int level) {
        GameDataManager::Instance().Userdata.stage_num = level;
        guide.CheckGuideStage();
        RunFrames(30);
    }

    // Gives null while the overlay is not open, so callers assert the result before they use it.
    Ref<GuidePanelCtrl> Overlay() const {
        const std::shared_ptr<GuidePanelScreen> panel = manager.GetUI<GuidePanelScreen>();
        return panel ? panel->View<GuidePanelCtrl>() : nullptr;
    }

    static bool Done(int id) { return Preferences::Get().GetInt("FreshGuideConfig" + std::to_string(id)) == 1; }

    // Bound before the constructor's body runs, which already uses it. It refers to the instance
    // of that moment, so after DestroyInstance a test must fetch the new one.
    GuideAndFunctionManger& guide = GuideAndFunctionManger::Instance();
};

/// The level's board under its own camera.
class GuideBoardTest : public GuidePanelScreenTest {
protected:
    // The clear that the step makes posts its score, which needs a request token; no backend takes it here.
    GuideBoardTest() { Settings::Instance().backend.token_key = "0123456789abcdef"; }
    // Takes the connection errors of that post out of the log. This runs before the base class is
    // torn down, while the log still exists.
    ~GuideBoardTest() override { log.TakeErrors("连接失败"); }

    // Members are initialised in the order they are declared: the camera stands before the board
    // is instantiated, and board reads boardObject, so keep this order.
    Ref<SceneObject> boardCamera =
        Build(R"(<Node name="cam" tag="MainCamera" position="0 0 -10"><Camera orthographicSize="5"/></Node>)");
    Ref<SceneObject> boardObject = Assets::Get().Instantiate("CubeClearControl");
    Ref<CubeClearControl> board = boardObject->GetComponent<CubeClearControl>();
};

} // namespace

TEST_F(GuidePanelScreenTest, EachLevelStartsItsFirstUnfinishedStep) {
    struct Case {
        int level;
        std::vector<int> finished;
        GuideStage stage;
    };
    // A step starts only at its own level: level 2 with nothing finished begins 301 and does not
    // go back to 101. Within level 1 the finished steps are passed over in turn, so after 101, 102
    // and 103 comes 201. Level 4 has no step, and level 6 with 501 finished has none left, so both
    // stay at Norml.
    const Case cases[] = {
        {1, {}, GuideStage::Step101}, {1, {101}, GuideStage::Step102}, {1, {101, 102, 103}, GuideStage::Step201},
        {2, {}, GuideStage::Step301}, {3, {}, GuideStage::Step401},    {4, {}, GuideStage::Norml},
        {6, {}, GuideStage::Step501}, {6, {501}, GuideStage::Norml}};
    for (const Case& c : cases) {
        // The saved marks of the case before are still there, so each is cleared before this case
        // sets its own.
        for (const int id : {101, 102, 103, 201, 301, 401, 501})
            Preferences::Get().SetInt("FreshGuideConfig" + std::to_string(id), 0);
        for (const int id : c.finished)
            Preferences::Get().SetInt("FreshGuideConfig" + std::to_string(id), 1);
        // A started step is kept across level starts, so without this reset the next case would
        // still show the stage of the last one.
        guide.guideStage = GuideStage::Norml;
        StartLevel(c.level);
        EXPECT_EQ(guide.guideStage, c.stage) << c.level << " after " << c.finished.size();
        // Of the steps in these cases, 101 alone brings up this panel.
        EXPECT_EQ(manager.IsHasUI<GuideEmigratedPanelScreen>(), c.stage == GuideStage::Step101) << c.level;
        manager.CloseUI<GuideEmigratedPanelScreen>();
        manager.CloseUI<GuidePanelScreen>();
        RunFrames(30);
    }
}

TEST_F(GuidePanelScreenTest, AStartedStepStaysUntilItIsCompleted) {
    StartLevel(2);
    ASSERT_EQ(guide.guideStage, GuideStage::Step301);
    StartLevel(3);
    EXPECT_EQ(guide.guideStage, GuideStage::Step301) << "a step left unfinished starts again";
    // Completing the step only returns the guide to Norml here; step 401 of the current level
    // waits until the next level start is checked.
    guide.CompleteGuideStep(301);
    EXPECT_EQ(guide.guideStage, GuideStage::Norml);
    StartLevel(3);
    EXPECT_EQ(guide.guideStage, GuideStage::Step401);
}

TEST_F(GuidePanelScreenTest, FinishedStepsAreSavedSoThatARestartResumes) {
    StartLevel(1);
    Tap(manager.GetUI<GuideEmigratedPanelScreen>()->View<GuideEmigratedPanelCtrl>()->WithDraw_btn->Object());
    EXPECT_FALSE(manager.IsHasUI<GuideEmigratedPanelScreen>());
    EXPECT_EQ(guide.guideStage, GuideStage::Step102) << "the next step of the level follows at once";

    // A second Preferences on the same folder reads what was really written to disk and not what
    // the running one holds in memory. The absent key for 102 shows that a step is saved when it
    // is finished, not when it starts.
    const Preferences saved(folder / "data");
    EXPECT_EQ(saved.GetInt("FreshGuideConfig101"), 1);
    EXPECT_FALSE(saved.HasKey("FreshGuideConfig102"));

    // Dropping the singleton stands for a restart: the stage in memory is lost and the saved steps
    // remain. From here on the fixture's guide must not be used. The new instance has no step
    // table until it is given one.
    GuideAndFunctionManger::DestroyInstance();
    manager.CloseUI<GuidePanelScreen>();
    RunFrames(30);
    GuideAndFunctionManger& restarted = GuideAndFunctionManger::Instance();
    restarted.SetGuideConfig(*GameDataManager::Instance().GetGameConfigData<FreshGuideConfig>("FreshGuideConfig"));
    restarted.CheckGuideStage();
    RunFrames(30);
    EXPECT_EQ(restarted.guideStage, GuideStage::Step102);
    EXPECT_FALSE(manager.IsHasUI<GuideEmigratedPanelScreen>());
}

TEST_F(GuidePanelScreenTest, SkipFinishesTheFirstThreeSteps) {
    StartLevel(1);
    const Ref<GuidePanelCtrl> overlay = Overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->btn_Skip->Object().ActiveInHierarchy());
    Tap(overlay->btn_Skip->Object());
    RunFrames(30);
    // Only 101 was running, but Skip also marks 102 and 103, which had not started yet.
    EXPECT_TRUE(Done(101) && Done(102) && Done(103));
    EXPECT_FALSE(manager.IsHasUI<GuideEmigratedPanelScreen>());
    EXPECT_EQ(guide.guideStage, GuideStage::Step201) << "the red-packet step of the same level is next";
}

TEST_F(GuidePanelScreenTest, TheWithdrawalStepWaitsForTheGuidedWithdrawal) {
    // A reference, so the flag changed further down is the one that the guide reads.
    FunctionStage& flags = GameDataManager::Instance().functionStage;
    StartLevel(6);
    EXPECT_EQ(guide.guideStage, GuideStage::Step501);
    EXPECT_FALSE(manager.IsHasUI<GuideWithdrawPanelScreen>()) << "nothing shows while the withdrawal is not ready";

    flags.bGuideDraw = true;
    // Step 501 belongs to level 6, but it was started there and is still open, so the start of
    // level 7 takes it up again and now finds the withdrawal ready.
    StartLevel(7);
    EXPECT_TRUE(manager.IsHasUI<GuideWithdrawPanelScreen>());
    // The teaser closes by itself; 7.6 seconds are enough for it to end and for the notice to
    // open.
    engine.RunFor(7.6);
    EXPECT_FALSE(manager.IsHasUI<GuideWithdrawPanelScreen>());
    EXPECT_TRUE(manager.IsHasUI<WeChatDrawTipsScreen>()) << "the teaser hands over to the withdrawal notice";

    EXPECT_TRUE(Done(501)) << "the notice finishes the step on opening";
    EXPECT_TRUE(flags.bGuideDraw) << "the notice's claim is still sent as the guided withdrawal";
}

// The notice finishes the step on opening; a notice closed or killed before its claim still leaves the guided
// withdrawal to be claimed at a later level start, for as long as the player record offers it.
TEST_F(GuidePanelScreenTest, AnUnclaimedGuidedWithdrawalOpensItsNoticeAgainWhileItIsOffered) {
    FunctionStage& flags = GameDataManager::Instance().functionStage;
    flags.bGuideDraw = true;
    StartLevel(6);
    engine.RunFor(7.6);
    ASSERT_TRUE(manager.IsHasUI<WeChatDrawTipsScreen>());
    EXPECT_TRUE(GuideAndFunctionManger::IsGuideDrawOwed());

    manager.CloseUI<WeChatDrawTipsScreen>();
    RunFrames(30);
    // Level 6 is a repeat of the same level and level 7 a later one. In both the notice opens from
    // the flag alone: step 501 is already finished, so the stage stays at Norml.
    for (const int level : {6, 7}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        EXPECT_TRUE(manager.IsHasUI<WeChatDrawTipsScreen>()) << "the owed withdrawal's notice opens again";
        EXPECT_EQ(guide.guideStage, GuideStage::Norml);
        manager.CloseUI<WeChatDrawTipsScreen>();
        RunFrames(30);
    }

    // Paid, the tier no longer offers it: the record clears the flag after a restart.
    flags.bGuideDraw = false;
    StartLevel(8);
    EXPECT_FALSE(manager.IsHasUI<WeChatDrawTipsScreen>());
}

TEST_F(GuideBoardTest, TheClearStepWaitsForTheFillAndPointsAtTheLargestGroup) {
    // With 101 marked as finished, level 1 begins directly at 102, the step that needs the board.
    Preferences::Get().SetInt("FreshGuideConfig101", 1);
    GameDataManager::Instance().Userdata.stage_num = 1;
    // The board starts filling before the guide is checked, so the step begins while tiles are
    // still falling. StartLevel is not used because this call has to come between setting the
    // level and the check.
    board->GameBegin();
    guide.CheckGuideStage();
    RunFrames(30);
    const Ref<GuidePanelCtrl> overlay = Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->obj_Parent->ChildCount(), 0) << "no copy while the tiles still fall";

    engine.RunFor(3);
    const std::vector<CubeCell> group = board->Layout().HintGroup();
    // Equal counts, together with the check that each copy's cell lies in the group, tie the
    // overlay's copies to the hinted group.
    ASSERT_EQ(overlay->obj_Parent->ChildCount(), static_cast<int>(group.size()));
    for (int index = 0; index < overlay->obj_Parent->ChildCount(); ++index) {
        const Ref<CubeItem> copy = overlay->obj_Parent->Child(index)->GetComponent<CubeItem>();
        ASSERT_TRUE(copy && copy->gameCube);
        EXPECT_NE(std::find(group.begin(), group.end(), CubeCell{copy->gameCube->x, copy->gameCube->y}), group.end());
    }
    const Ref<SceneObject> last = overlay->obj_Parent->Child(overlay->obj_Parent->ChildCount() - 1);
    EXPECT_TRUE(overlay->GuideTips->ActiveSelf());
    // The tip lies over the hub's captions, so its bubble must hide them rather than let them show through.
    ASSERT_TRUE(overlay->obj_GuideTips->ActiveSelf());
    const std::shared_ptr<Texture> bubble =
        Assets::Get().Load<Texture>(overlay->obj_GuideTips->GetComponent<Image>()->sprite->name);
    ASSERT_TRUE(bubble);
    const Vec2Int size = bubble->Size();
    // Pixels hold four bytes each, row by row, with alpha last. For a 10 by 6 image the centre is
    // pixel 3 * 10 + 5 = 35, and its alpha is byte 35 * 4 + 3 = 143.
    EXPECT_EQ(static_cast<int>(bubble->Pixels()[static_cast<size_t>((size.y / 2 * size.x + size.x / 2) * 4 + 3)]), 255)
        << "the alpha at the bubble's centre";
    const Vec2 finger = overlay->GuideTips->transform.AnchoredPosition();
    EXPECT_NEAR(finger.x, last->transform.AnchoredPosition().x + 40, 20);
    EXPECT_NEAR(finger.y, last->transform.AnchoredPosition().y - 50, 20);

    // The tap lands on the copy in the overlay, yet it has to make the real clear, which finishes
    // 102 and leads on to 103.
    Tap(*last);
    RunFrames(30);
    EXPECT_TRUE(Done(102));
    EXPECT_EQ(guide.guideStage, GuideStage::Step103);
    // The screen built here is temporary and serves only to read its first text.
    EXPECT_EQ(overlay->Txt_Tips->text, GuidePanelScreen(nullptr).documentConfig[0]);

    // Step 103 only shows its text, so a tap in the corner, away from any target, is enough to
    // finish it.
    Tap(Vec2(20, 20));
    RunFrames(30);
    EXPECT_TRUE(Done(103));
    EXPECT_EQ(guide.guideStage, GuideStage::Step201);
}

TEST_F(GuidePanelScreenTest, TheRedBagStepHighlightsTheBagButtonAndClaimsOnItsTap) {
    const Ref<SceneObject> hub = Build(R"(<MainPanelCtrl name="hub" layer="UI" stretch="true">
          <Node name="obj_CostRed" position="-250 300" size="120 120"/>
        </MainPanelCtrl>)",
                                       Ref<SceneObject>(&manager.uiCanvas()->Object()));
    hub->SetSiblingIndex(0); // under the screens, as the hub is
    const Ref<SceneObject> bagButton = hub->FindDescendant("obj_CostRed");
    StartLevel(2);
    const Ref<GuidePanelCtrl> overlay = Overlay();
    ASSERT_TRUE(overlay);
    engine.RunFor(0.6);
    ASSERT_TRUE(overlay->GuideTips->ActiveSelf());
    // The bag and the finger have different parents, so both are turned into screen points before
    // their distance is measured.
    const Vec2 bag(camera.WorldToScreenPoint(bagButton->transform.Position()));
    const Vec2 finger(camera.WorldToScreenPoint(overlay->GuideTips->transform.Position()));
    EXPECT_LT(glm::length(finger - bag), 120.0f) << "the finger points at the bag";
    EXPECT_TRUE(overlay->obj_event->Object().ActiveSelf());
    EXPECT_EQ(overlay->Txt_Tips->text, "点击红包，可以<color=red>领取</color>现金红包哦");

    Tap(Vec2(20, 20));
    EXPECT_TRUE(overlay->obj_event->Object().ActiveSelf()) << "a tap beside the bag is blocked";
    // The tap on the bag passes through and takes the highlight away, but the stage stays at 301.
    // Finishing the step is left to the claim.
    Tap(bag);
    EXPECT_FALSE(overlay->GuideTips->ActiveSelf());
    EXPECT_FALSE(overlay->obj_event->Object().ActiveSelf());
    EXPECT_EQ(guide.guideStage, GuideStage::Step301) << "the bag's claim completes the step";
}

TEST_F(GuidePanelScreenTest, TheHighlightShrinksOntoItsTargetFollowsItAndLetsItsTapsThrough) {
    int clicks = 0;
    const Ref<SceneObject> target = Build(R"(<Button name="target" layer="UI" position="100 -200" size="80 40">
          <Image/>
        </Button>)",
                                          Ref<SceneObject>(&manager.uiCanvas()->Object()));
    target->SetSiblingIndex(0); // under the screens
    target->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    guide.guideStage = GuideStage::Step201; // a step whose start shows nothing, so the overlay stays open
    manager.OpenUI<GuidePanelScreen>();
    RunFrames(2);
    const std::shared_ptr<GuidePanelScreen> panel = manager.GetUI<GuidePanelScreen>();
    const Ref<GuideController> highlight = Overlay()->guideController;
    // Reads the material anew on each call, so the same helper follows the animation. A name the
    // material does not have throws instead of giving zero.
    const auto value = [&highlight](const std::string& name) { return highlight->mask->material->values.at(name); };
    Tap(Vec2(20, 20));
    EXPECT_FALSE(highlight->mask->IsActiveAndEnabled()) << "no highlight before a step asks for one";

    panel->PlayAni(*target, GuideController::GuideType::Rect, {});
    // The slider values are half sizes. The target is 80 by 40, so the hole ends at 40 and 20, and
    // it starts at 4 * 40 = 160 across.
    EXPECT_NEAR(value("_SliderX").x, 160, 0.01) << "the hole opens at four times the target";
    engine.RunFor(0.6);
    EXPECT_NEAR(value("_SliderX").x, 40, 0.01);
    EXPECT_NEAR(value("_SliderY").x, 20, 0.01);
    EXPECT_NEAR(value("_Center").x, 100, 0.5);
    EXPECT_NEAR(value("_Center").y, -200, 0.5);

    // The target moves without a new PlayAni, so the highlight must read its position again while
    // it is shown.
    target->transform.SetAnchoredPosition({-150, 300});
    RunFrames(2);
    EXPECT_NEAR(value("_Center").x, -150, 0.5) << "the hole follows a target that moves";
    EXPECT_NEAR(value("_Center").y, 300, 0.5);

    Tap(Vec2(20, 20));
    EXPECT_EQ(clicks, 0) << "a tap beside the target is blocked";
    Tap(*target);
    EXPECT_EQ(clicks, 1) << "a tap inside the target passes through";

    panel->PlayAni(*target, GuideController::GuideType::Circle, {});
    engine.RunFor(0.6);
    // The circle has to enclose the whole rectangle, so its radius is the distance from the centre
    // to a corner: the root of 1600 + 400, about 44.7.
    EXPECT_NEAR(value("_Slider").x, std::sqrt(40.0f * 40 + 20 * 20), 0.01) << "half the diagonal";
    panel->StopAni();
    EXPECT_FALSE(highlight->mask->IsEnabled());
}

TEST_F(GuidePanelScreenTest, AHighlightWithoutItsImageOrMaterialsSaysSo) {
    // The two objects fail at different points. The first has no Image at all, so the mask cannot
    // be set up; the second has one and gets as far as the missing materials. Each must report its
    // own error exactly once.
    Build(R"(<Node name="bare" layer="UI"><GuideController/></Node>)");
    EXPECT_EQ(log.TakeErrors("mask初始化失败"), 1);
    Build(R"(<Image name="plain" layer="UI"><GuideController/></Image>)");
    EXPECT_EQ(log.TakeErrors("材质未赋值"), 1);
}
