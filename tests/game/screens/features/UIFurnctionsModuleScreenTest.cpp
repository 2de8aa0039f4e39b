/*
 * Runs the feature entries screen against a canned backend, a fake ad service and a fake SDK. The
 * main path is the daily red packet: a tap is tracked and asks for a rewarded ad, the completed ad
 * posts the claim, and a successful reply with a numeric balance opens the pop-up and asks for the
 * player record again. Other tests broadcast reply objects straight to the screen and read its
 * labels and badges. The player record is a singleton that the screen reads too, so tests write
 * the stage and balance there before the step that uses them.
 */
#include "game/screens/features/UIFurnctionsModuleScreen.h"

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/EventManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/DayBoxGuideData.h"
#include "game/core/backend/DayRedStageData.h"
#include "game/core/backend/DayTaskData.h"
#include "game/core/backend/LevelRewadData.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "game/screens/reward/AcquirePanelScreen.h"
#include "game/screens/tools/UIRollTipMsgBox.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/AdPlacements.h"
#include "tests/game/bridge/FakeAdService.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ClaimBackend.h"
#include "tests/game/screens/ToastTexts.h"

#include <algorithm>

namespace {

const std::string claimPath = NetToolConst::GET_DAYRED;

class UIFurnctionsModuleScreenTest : public ClaimBackend, public ScreenTest<> {
protected:
    // ClaimBackend is the first base, so the canned claim answer is in place before ScreenTest is
    // built. The members sdk and ads are attached before this body runs.
    UIFurnctionsModuleScreenTest() : ClaimBackend({{claimPath, R"({"status":200,"data":{"reward":"1.25"}})"}}) {
        Connect();
        FunctionrData table;
        // The fourth value is the stage that opens the feature: 101 opens at stage 1, 102 at 2 and
        // 103 at 3.
        for (const int id : {101, 102, 103})
            table.data.FunctionConfig.push_back({id, "", 1, id - 100, "", 0, 0});
        FunctionOpenControl::Instance().SetFunctionData(table);
        UseRewardedPlacement(107);
    }

    /// The rewarded ad last asked for is watched to its end.
    void CompleteAd() {
        ads->VerifyLastReward();
        RunFrames(4);
    }

    // Opens the screen and caches module and view, so a test that closes the screen has to call
    // this again before it touches either. ASSERT_TRUE leaves only this helper, not the calling
    // test.
    void Open() {
        manager.OpenUI<UIFurnctionsModuleScreen>();
        RunFrames(5);
        module = manager.GetUI<UIFurnctionsModuleScreen>();
        ASSERT_TRUE(module);
        view = module->View<UIFurnctionsModuleCtrl>();
    }

    /// Lets the exchanges finish; the refresh that a claim starts is refused by this backend.
    void Settle() { RunFrames(20); }

    void DayState(int remain, double reward) {
        DayRedStageData state;
        state.data = {remain, reward};
        state.status = 200;
        EventManager::SprotoBroadcastMessage(state);
    }

    std::vector<bool> Entries() const {
        return {view->btn_Level->Object().ActiveSelf(), view->obj_DayRed->ActiveSelf(),
                view->btn_DayBox->Object().ActiveSelf()};
    }

    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::shared_ptr<FakeAdService> ads = FakeAdService::Attach();
    std::shared_ptr<UIFurnctionsModuleScreen> module;
    Ref<UIFurnctionsModuleCtrl> view;
};

} // namespace

TEST_F(UIFurnctionsModuleScreenTest, TheEntriesFollowTheFeaturesAtEachStartOfAGame) {
    int& stage = GameDataManager::Instance().Userdata.stage_num;
    Open();
    EXPECT_THAT(Entries(), testing::ElementsAre(false, false, false));
    // The stages run 1, 3, 2 so that each expected list differs from the one shown before it;
    // otherwise the check ahead of the event could not tell a stale entry from a refreshed one.
    // Going from 3 back to 2 also proves that an entry is hidden again.
    const std::pair<int, std::vector<bool>> cases[] = {
        {1, {true, false, false}}, {3, {true, true, true}}, {2, {true, true, false}}};
    for (const auto& [reached, shown] : cases) {
        stage = reached;
        EXPECT_NE(Entries(), shown) << "before the event, at stage " << reached;
        Game::EventManager::OnStartGame.BroadcastMessage();
        EXPECT_EQ(Entries(), shown) << "at stage " << reached;
    }
}

TEST_F(UIFurnctionsModuleScreenTest, WithNoClaimLeftTheEntryRestsAndATapOnlyToasts) {
    GameDataManager::Instance().Userdata.stage_num = 3;
    Open();
    DayState(0, 1.2);
    EXPECT_EQ(view->Txt_DayCount->text, "0/10");
    // The state's reward of 1.2 is not shown: with no claim left the entry reads 0.
    EXPECT_EQ(view->Txt_DayRewad->text, "0<size= 14>元</size>");
    EXPECT_TRUE(view->obj_RestTip->ActiveSelf());
    Tap(view->btn_DayRewad);
    EXPECT_THAT(ToastTexts(), testing::ElementsAre("今日次数已用完"));
    EXPECT_TRUE(sdk->EventTexts().empty());
}

// The pop-up shows the packet: the balance after the claim less the player record's balance before it, also for
// a fresh player whose balance was 0.
TEST_F(UIFurnctionsModuleScreenTest, ACompletedAdClaimsTheDailyRedPacketAndShowsThePacket) {
    GameDataManager::Instance().Userdata.stage_num = 3;
    Open();
    DayState(3, 0.05);
    EXPECT_EQ(view->Txt_DayCount->text, "3/10");
    EXPECT_EQ(view->Txt_DayRewad->text, "0.05<size= 14>元</size>");
    EXPECT_FLOAT_EQ(view->Slider->Value(), 3);
    EXPECT_FALSE(view->obj_RestTip->ActiveSelf());

    // Set before the tap because the click event carries this 1.2 and the gain is measured from
    // it: the reply's 1.25 less 1.2 gives +0.05.
    GameDataManager::Instance().Userdata.reward = 1.2;
    Tap(view->btn_DayRewad);
    Settle();
    EXPECT_TRUE(Bodies().empty()) << "nothing is claimed before the ad has completed";
    EXPECT_THAT(ads->Calls(), testing::Contains("showRewardAd reward-107"));
    CompleteAd();
    Settle();
    ASSERT_EQ(Bodies().size(), 1U);
    const Json body = Json::Parse(Bodies()[0]);
    EXPECT_FALSE(body["st"].ToString().empty());
    EXPECT_EQ(body["stage_num"].ToString(), "0");
    auto popUp = manager.GetUI<AcquirePanelScreen>();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->View<AcquirePanelCtrl>()->Red_txt->text, "+0.05");
    EXPECT_THAT(sdk->EventTexts(),
                testing::ElementsAre(R"(daily_repack_click {"redpack_reward":1.2,"reward_counts":3})",
                                     R"(daily_repack_reward {"redpack_reward":"1.25","reward_counts":3})"));
    EXPECT_THAT(Requests(), testing::Contains("POST " + NetToolConst::GET_USERDATA));

    // With the first pop-up closed, the one found below can only come from the second claim.
    manager.CloseUI<AcquirePanelScreen>();
    Settle();
    GameDataManager::Instance().Userdata.reward = 0;
    Answer(claimPath, R"({"status":200,"data":{"reward":"0.05"}})");
    Tap(view->btn_DayRewad);
    RunFrames(4);
    CompleteAd();
    Settle();
    popUp = manager.GetUI<AcquirePanelScreen>();
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(popUp->View<AcquirePanelCtrl>()->obj_Red->ActiveSelf()) << "a fresh player sees the packet";
    EXPECT_EQ(popUp->View<AcquirePanelCtrl>()->Red_txt->text, "+0.05");
}

// Until the daily state has arrived the count is unknown: a tap asks for it and claims once it is there, and calls
// the packets used up only when the state says so.
TEST_F(UIFurnctionsModuleScreenTest, ATapBeforeTheDailyStateHasArrivedAsksForItFirst) {
    GameDataManager::Instance().Userdata.stage_num = 3;
    const std::string statePath = NetToolConst::GET_DAYREDSTAGE;
    const struct {
        std::string state;
        int adsShown;
        std::vector<std::string> toasts;
    } cases[] = {{R"({"status":500})", 0, {}},
                 {R"({"status":200,"data":{"remain_times":2,"reward":0.05}})", 1, {}},
                 {R"({"status":200,"data":{"remain_times":0,"reward":0.05}})", 0, {"今日次数已用完"}}};
    // Each pass reopens the screen so that its count is unknown again. A failed state gives
    // neither ad nor toast, 2 claims left give one ad, and 0 left gives only the toast.
    for (const auto& [state, adsShown, toasts] : cases) {
        SCOPED_TRACE(state);
        manager.CloseUI<UIFurnctionsModuleScreen>();
        RunFrames(2);
        Open();
        Answer(statePath, state);
        // Requests and ad calls pile up over the passes, so the checks below compare with the
        // counts taken just before the tap.
        const auto asked = std::ranges::count(Requests(), "GET " + statePath);
        const auto shown = std::ranges::count(ads->Calls(), "showRewardAd reward-107");
        Tap(view->btn_DayRewad);
        Settle();
        EXPECT_EQ(std::ranges::count(Requests(), "GET " + statePath), asked + 1);
        EXPECT_EQ(std::ranges::count(ads->Calls(), "showRewardAd reward-107"), shown + adsShown);
        EXPECT_THAT(ToastTexts(), testing::ElementsAreArray(toasts));
    }
}

TEST_F(UIFurnctionsModuleScreenTest, AClaimThatFailsOrLacksItsDataShowsNoReward) {
    GameDataManager::Instance().Userdata.stage_num = 3;
    Open();
    DayState(3, 1.2);
    // Four ways to fail: a refused status that still carries a reward, a success without data, a
    // reward that is no number, and a body that is not JSON. The ad is completed each time, so
    // only the answer can hold the reward back.
    for (const std::string answer : {R"({"status":500,"data":{"reward":"9"}})", R"({"status":200})",
                                     R"({"status":200,"data":{"reward":"lots"}})", "<html>busy</html>"}) {
        Answer(claimPath, answer);
        Tap(view->btn_DayRewad);
        RunFrames(4);
        CompleteAd();
        Settle();
        log.TakeErrors("is not a number");
        EXPECT_FALSE(manager.GetUI<AcquirePanelScreen>()) << answer;
        EXPECT_THAT(Requests(), testing::Not(testing::Contains("POST " + NetToolConst::GET_USERDATA))) << answer;
    }
}

TEST_F(UIFurnctionsModuleScreenTest, TheChestTheLevelRewardsAndTheTasksFillTheirEntries) {
    // The task badge sits on the hub's button, not on this screen, so the hub has to be open
    // before the task reply is broadcast.
    manager.OpenUI<MainPanelScreen>();
    Open();
    const Ref<MainPanelCtrl> hub = manager.GetUI<MainPanelScreen>()->View<MainPanelCtrl>();
    const Ref<SceneObject> taskBadge = hub->btn_Task->Object().Find("img_Red");
    ASSERT_TRUE(taskBadge);
    LevelRewadData levels;
    // The label shows 5, from the row whose fifth value is 0, and passes over the larger 9 and 7
    // of the rows that hold 2 and 1 there. With only the 9 row left it falls back to 0.
    levels.data.list = {{1, 1, 1, 9, 2, 1}, {2, 2, 2, 0, 1, 1}, {3, 3, 3, 5, 0, 1}, {4, 4, 4, 7, 1, 1}};
    EventManager::SprotoBroadcastMessage(levels);
    EXPECT_EQ(view->Txt_LevelTips->text, "最高5元");
    levels.data.list = {{1, 1, 1, 9, 2, 1}};
    EventManager::SprotoBroadcastMessage(levels);
    EXPECT_EQ(view->Txt_LevelTips->text, "最高0元");

    // Either kind of chest lights the badge: 1 common or 2 advanced is enough. The guide flag
    // follows if_first alone and is set when that is 0. The label text stays the same even while
    // the badge is hidden.
    const struct {
        int if_first, common, advanced;
        bool badge, guided;
    } boxes[] = {{0, 0, 0, false, true}, {1, 1, 0, true, false}, {1, 0, 2, true, false}};
    for (const auto& box : boxes) {
        DayBoxGuideData reply;
        reply.data = {box.if_first, box.common, box.advanced};
        EventManager::SprotoBroadcastMessage(reply);
        EXPECT_EQ(view->obj_BoxStage->ActiveSelf(), box.badge) << box.common << " " << box.advanced;
        EXPECT_EQ(view->Txt_BoxStage->text, "可领取");
        EXPECT_EQ(GameDataManager::Instance().functionStage.bGuideDayBox, box.guided);
    }

    DayTaskData tasks;
    // The first task keeps its default values, so the badge hangs on the second: recieve_status 1
    // lights it and 2 puts it out.
    tasks.data.tasks.resize(2);
    tasks.data.tasks[1].recieve_status = 1;
    // A reply that is not a success leaves the hub's task button as it was.
    taskBadge->SetActive(false);
    EventManager::SprotoBroadcastMessage(tasks);
    EXPECT_FALSE(taskBadge->ActiveSelf());
    tasks.status = 200;
    EventManager::SprotoBroadcastMessage(tasks);
    EXPECT_TRUE(taskBadge->ActiveSelf()) << "a task can be claimed";
    tasks.data.tasks[1].recieve_status = 2;
    EventManager::SprotoBroadcastMessage(tasks);
    EXPECT_FALSE(taskBadge->ActiveSelf());
}

TEST_F(UIFurnctionsModuleScreenTest, TheGlowsTurnEveryHalfSecond) {
    Open();
    // The starting angles are read after Open, whose frames may already have turned the glows, so
    // the test checks the 0.4 added over the next 60 frames and not an absolute angle.
    const float level = view->LevelLightBg->transform.LocalEulerAngles().z;
    const float box = view->DayBoxLightBg->transform.LocalEulerAngles().z;
    RunFrames(60);
    EXPECT_NEAR(view->LevelLightBg->transform.LocalEulerAngles().z - level, 0.4f, 0.001f);
    EXPECT_NEAR(view->DayBoxLightBg->transform.LocalEulerAngles().z - box, 0.4f, 0.001f);
}
