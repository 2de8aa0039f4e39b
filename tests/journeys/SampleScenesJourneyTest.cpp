#include "framework/gm/GMManager.h"
#include "framework/gm/UIDataNode.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/guide/GuideManager.h"
#include "tests/journeys/JourneyFixture.h"

using SampleScenesJourneyTest = JourneyTest;

TEST_F(SampleScenesJourneyTest, TheGuideSampleWalksThroughItsHollowLuaAndOverlaySteps) {
    Launch("guide-sample");
    Run("wait 2");

    // The sample turns the notch inset on, but its window has no notch for the bar to cover.
    EXPECT_TRUE(GameUIManager::Instance().isEnableMotchHandler());
    EXPECT_FALSE(Find("NotchBar"));

    // Step 2 cuts a hole around the fox; step 1 would come first but the sample's condition holds it back.
    ASSERT_TRUE(CanTap("UIGuideHollow/maskRect"));
    Run("tap UIGuideHollow/maskRect");
    Run("wait 1.5");
    EXPECT_FALSE(Find("UIGuideHollow"));

    // The Lua step opens the treasure screen and ends; the overlay step then lifts a copy of its button.
    EXPECT_EQ(log.Count("lua guide 3 starts"), 1);
    EXPECT_EQ(log.Count("lua guide 3 completes"), 1);
    Run("wait 1");
    ASSERT_TRUE(CanTap("UIGuideOverlay/btn"));
    Run("tap UIGuideOverlay/btn");
    EXPECT_EQ(log.Count("OnClick"), 1) << "the copy's tap reaches the real button";
    Run("wait 1");
    EXPECT_FALSE(Find("UIGuideOverlay"));

    const GuideManager& guides = GuideManager::Instance();
    EXPECT_FALSE(guides.HasComplateGuide(1));
    for (const int id : {2, 3, 4})
        EXPECT_TRUE(guides.HasComplateGuide(id)) << id;
    EXPECT_TRUE(guides.doingGuides.empty());

    // Once the treasure screen is dismissed beside its card, the fox itself answers a tap.
    TapAt(375, 300);
    Run("wait 1");
    EXPECT_FALSE(Find("UIGuide"));
    Run("tap fox");
    EXPECT_EQ(log.Count(" baseEventData "), 1);
    Run("quit");
}

TEST_F(SampleScenesJourneyTest, TheLuaSampleCellsAnswerTheirOwnTapsAndTheScreenReopens) {
    Launch("lua-sample");
    Run("wait 1");
    EXPECT_EQ(TextOf("cellClone1/txt_Label"), "第2格");
    Run("tap cellClone1/btn_Cell");
    Run("tap cellClone1/btn_Cell");
    Run("tap cellClone4/btn_Cell");
    EXPECT_EQ(TextOf("cellClone1/txt_Label"), "第2格 点了2次");
    EXPECT_EQ(TextOf("cellClone4/txt_Label"), "第5格 点了1次");
    EXPECT_EQ(TextOf("cellClone0/txt_Label"), "第1格") << "each cell keeps its own count";

    Run("tap UILuaTest/btn_Close");
    EXPECT_EQ(log.Count("UILuaTest closed"), 1);
    Run("wait 1");
    EXPECT_FALSE(Find("UILuaTest"));

    Run("tap btn_Open");
    Run("wait 1");
    EXPECT_EQ(TextOf("cellClone1/txt_Label"), "第2格") << "a new screen starts its cells afresh";
    Run("tap cellClone1/btn_Cell");
    EXPECT_EQ(TextOf("cellClone1/txt_Label"), "第2格 点了1次");
    Run("quit");
}

TEST_F(SampleScenesJourneyTest, TheSdkPanelButtonsReachTheSandboxSdk) {
    Launch("sdk-panel");
    Run("wait 1");
    Run("tap btn_intit");
    Run("wait 1");
    EXPECT_EQ(log.Count("onInitSuccess"), 1) << "the sandbox SDK answers the start";
    Run("tap btn_intitSDK");
    Run("wait 1");
    EXPECT_EQ(log.Count("initRisk开始"), 1);

    Run("tap tbn_aboutUsViewShow");
    Run("wait 1");
    ASSERT_TRUE(CanTap("btn_SandboxClose")) << "the sandbox shows its about page";
    Run("tap btn_SandboxClose");
    Run("wait 1");
    EXPECT_FALSE(Find("SandboxAboutUs"));

    Run("tap tbn_cgetuser");
    Run("wait 1");
    EXPECT_EQ(log.Count("GetUser needs the risk-control bridge"), 0);
    EXPECT_GE(log.Count("GetUser"), 1);
    Run("quit");
}

TEST_F(SampleScenesJourneyTest, TheDebugSceneOpensTheConsoleAndRunsACommand) {
    Launch("debug");
    ASSERT_EQ(WaitForBoard(60).size(), 64) << "the debug scene carries the whole game";
    for (const char* tool : {"GM", "Authentication", "Profiler"})
        EXPECT_TRUE(CanTap(tool)) << tool;

    Run("tap GM");
    Run("wait 0.5");
    ASSERT_TRUE(GMManager::Instance().currentNode);
    EXPECT_EQ(GMManager::Instance().currentNode->name, "root");

    // The console's first menu lies over the debug row's top-left button; the console takes the tap.
    TapAt(100, 36);
    Run("wait 0.5");
    EXPECT_EQ(GMManager::Instance().currentNode->name, "用户");
    EXPECT_EQ(log.Count("关闭信息流广告"), 0);

    // Its second row holds "清除本地数据"; its confirm runs the command, which clears the preferences.
    TapAt(310, 100);
    Run("wait 0.5");
    EXPECT_EQ(GMManager::Instance().currentNode->name, "清除本地数据");
    TapAt(100, 130);
    EXPECT_EQ(log.Count("完成本地数据清除"), 1);
    EXPECT_EQ(log.TakeErrors("点击清除本地数据命令已经执行!"), 1) << "the console reports each run as an error line";
    Run("quit");
}
