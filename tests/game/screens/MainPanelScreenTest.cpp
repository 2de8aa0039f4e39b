/*
 * Checks what the hub shows for given player data and how it reacts to events and touches. The
 * fixture opens the hub once per test; the tests then either write the shared game data and call
 * the hub's update methods, or broadcast an event and read the view. The hub also brings up the
 * effect layer, whose ratings and sounds are tested here too. Because the data lives in shared
 * instances, a test that loops over cases has to reset what the previous case left.
 */
#include "game/screens/hub/MainPanelScreen.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "framework/core/EventManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameDataManager.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/hub/UIEffectPanel.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/support/SoundLog.h"

#include <cmath>

namespace {

class MainPanelScreenTest : public ScreenTest<> {
protected:
    // Thirty frames let the hub finish opening before a test reads its view. The members, the
    // sound log among them, are constructed before this body runs.
    MainPanelScreenTest() {
        manager.OpenUI<MainPanelScreen>();
        RunFrames(30);
        hub = manager.GetUI<MainPanelScreen>();
        view = hub->View<MainPanelCtrl>();
    }

    std::shared_ptr<MainPanelScreen> hub;
    Ref<MainPanelCtrl> view;
    SoundLog sounds;
};

} // namespace

TEST_F(MainPanelScreenTest, OpensWithTheEffectLayerOutsideTheGameGroup) {
    // The test never opens the effect layer itself; opening the hub has to do it.
    const auto effects = manager.GetUI<UIEffectPanel>();
    ASSERT_TRUE(effects);
    EXPECT_NE(view->uIType, EUIType::Game);
    EXPECT_NE(effects->ctrl->uIType, EUIType::Game);
}

TEST_F(MainPanelScreenTest, RefreshesFromThePlayerRecord) {
    struct Case {
        bool autoDrawOpen, bAutoDraw, bLotteryDraw;
        int stage, next, award;
        std::string level;
        float slider;
        bool claimable;
    };
    // With feature 105 open the label counts the stage itself, so stage 3 of 6 reads 3/6 and fills
    // half the bar. With it closed the label counts the levels passed, one fewer than the stage:
    // stage 5 with an award at 5 reads "4 /5". A claimable award replaces the next level as the
    // target, fills the bar and puts a space before the slash.
    const Case cases[] = {
        // Late in play the next withdrawal level can lag behind the stage: the bar reads full, never past its end.
        {true, false, false, 10, 5, 0, "5/5", 1, false},
        {false, false, true, 10, 9, 5, "5 /5", 1, true},
        // Before the first record the stage is 0: no level is passed yet.
        {false, false, false, 0, 9, 0, "0/9", 0, false},
        {true, false, false, 3, 6, 0, "3/6", 0.5f, false},
        {false, false, true, 5, 9, 5, "4 /5", 1, true},
        // A target of 0 shows an empty bar rather than an undefined one.
        {true, false, false, 3, 0, 0, "3/0", 0, false},
        {false, false, false, 1, 0, 0, "0/0", 0, false},
    };
    for (const Case& c : cases) {
        auto& rows = FunctionOpenControl::Instance().FunctionrParamDic;
        // The rows outlive a case, so 105 is removed first; otherwise a closed case would inherit
        // the open feature of the one before.
        rows.erase(105);
        if (c.autoDrawOpen)
            rows[105] = {.function_id = 105, .is_unlock = 1};
        GameDataManager& data = GameDataManager::Instance();
        data.functionStage.bAutoDraw = c.bAutoDraw;
        data.functionStage.bLotteryDraw = c.bLotteryDraw;
        // Assigning a whole record returns the fields not named here to their defaults, so nothing
        // carries over between cases.
        data.Userdata = {.stage_num = c.stage,
                         .current_source = 120,
                         .target_source = 300,
                         .reward = 1.5,
                         .gloden = 88,
                         .NextStage_num = c.next,
                         .award_stage_num = c.award};
        hub->UpdateData();
        EXPECT_EQ(view->Txt_Level->text, c.level) << c.level;
        // Dividing 0 by a target of 0 gives NaN in floating point; the last row would show it if
        // the hub divided without looking at the target.
        EXPECT_FALSE(std::isnan(view->slider->Value())) << c.level;
        EXPECT_FLOAT_EQ(view->slider->Value(), c.slider) << c.level;
        EXPECT_EQ(view->LevelTips1->ActiveSelf(), !c.claimable) << c.level;
        EXPECT_EQ(view->LevelTips2->ActiveSelf(), c.claimable) << c.level;
        EXPECT_EQ(view->btn_Red->Object().Child(0)->ActiveSelf(), c.claimable) << c.level;
    }
    // These texts come from the last case, so the stage is 1. The reward of 1.5 is padded to two
    // decimals, while the gold stays a whole number.
    EXPECT_EQ(view->Txt_Money->text, "1.50元");
    EXPECT_EQ(view->Txt_Gold->text, "88");
    EXPECT_EQ(view->Txt_Score->text, "当前：120");
    EXPECT_EQ(view->Txt_TargetScore->text, "目标：300");
    EXPECT_EQ(view->Txt_CustomsScore->text, "第1关");
    EXPECT_EQ(view->Txt_Count->text, "第 1 关");
    // Before a withdrawal is due the tip has two lines, and its box shows both.
    GameDataManager::Instance().withdrawInfo = {.NextDraw_Tips = "再赚0.3元", .bDraw = false, .drawReward = 0.3};
    hub->UpdateLevelTips();
    EXPECT_EQ(view->Txt_Draw->text, "再赚0.3元\n自动提现<color=\"#F92E2C\">0.3元</color>");
    EXPECT_LE(view->Txt_Draw->PreferredHeight(), view->Txt_Draw->Object().transform.Size().y);
    // Daily tasks show exactly while their feature is open.
    EXPECT_FALSE(view->btn_Task->Object().ActiveSelf());
    // Only the row in the table changes; the button follows at the next update, not by itself.
    FunctionOpenControl::Instance().FunctionrParamDic[104] = {.function_id = 104, .is_unlock = 1};
    hub->UpdateData();
    EXPECT_TRUE(view->btn_Task->Object().ActiveSelf());
}

TEST_F(MainPanelScreenTest, CountsTheLevelsLeftToTheGuideOrTheNextWithdrawal) {
    GameDataManager& data = GameDataManager::Instance();
    // The count includes the current level, so it is target - stage + 1. Stage 2 aims at the guide
    // level 3 and leaves 2; stage 4 is past it, aims at 6 and leaves 3. Stage 10 would give -3 and
    // is held at 0. While the guide's tips are on, the text is still written but its object is
    // hidden.
    const std::tuple<int, bool, std::string, bool> cases[] = {
        {2, false, "2", true}, {4, false, "3", true}, {4, true, "3", false}, {10, false, "0", true}};
    for (const auto& [stage, guideTips, left, shown] : cases) {
        data.Userdata = {.stage_num = stage, .NextStage_num = 6, .GuideLevel = 3};
        data.functionStage.bGuideTips = guideTips;
        hub->UpdateLevelTips();
        EXPECT_EQ(view->Txt_Pass->text, left) << stage;
        EXPECT_EQ(view->Txt_Pass->Object().ActiveSelf(), shown) << stage;
    }
}

TEST_F(MainPanelScreenTest, TheLocalWithdrawalTipAimsAtTheNextThreshold) {
    // The smallest threshold above the balance is the target, and the tip shows the difference
    // with two decimals: 1288 - 900 = 388.00. Reaching the last threshold exactly, 1888, already
    // counts as withdrawable.
    const std::pair<double, std::string> cases[] = {
        {0.1, "距离提现0.3元还差<color=#ff6d5a>0.20元</color>"},
        {900, "距离提现1288元还差<color=#ff6d5a>388.00元</color>"},
        {1887.5, "距离提现1888元还差<color=#ff6d5a>0.50元</color>"},
        {1888, "<color=\"#F92E2C\">      可提现</color>"},
    };
    for (const auto& [balance, tip] : cases) {
        EventManagerEx::OnCurrencyDataChanged.BroadcastMessage(balance);
        EXPECT_EQ(view->Txt_Draw->text, tip) << balance;
    }
}

TEST_F(MainPanelScreenTest, TheLocalStageCaptionsCountToTheWithdrawalChance) {
    // Stage 2 means one level passed, so the captions read 1 of 4 with 3 to go. At stage 5 the
    // four are done and the wheel's text changes from a countdown to the invitation to withdraw.
    EventManagerEx::OnStageDataChanged.BroadcastMessage(2);
    EXPECT_EQ(view->Txt_Level->text, "1/4");
    EXPECT_EQ(view->remainStage->text, "3");
    EXPECT_EQ(view->txt_LuckyWheelText->text, "再闯<color=#ff7a32>3</color>关，可以<color=#ff7a32>提现</color>哦");
    EventManagerEx::OnStageDataChanged.BroadcastMessage(5);
    EXPECT_EQ(view->curStage->text, "第 5 关");
    EXPECT_EQ(view->Txt_Level->text, "4 /4");
    EXPECT_EQ(view->txt_LuckyWheelText->text, "快来点击红包<color=#ff7a32>提现</color>吧~");
}

TEST_F(MainPanelScreenTest, RatesAClearedGroupBySize) {
    // The sizes sit on both sides of each limit: below 5 there is no rating, 5 to 8 give 1, 9 to
    // 15 give 2, and from 16 on it stays at 3.
    const std::pair<int, int> cases[] = {{4, 0}, {5, 1}, {8, 1}, {9, 2}, {15, 2}, {16, 3}, {17, 3}, {40, 3}};
    for (const auto& [size, rating] : cases)
        EXPECT_EQ(UIEffectPanel::RatingOf(size), rating) << size;

    const Ref<UIEffectPanelCtrl> effects = manager.GetUI<UIEffectPanel>()->View<UIEffectPanelCtrl>();
    // The sizes 12, 4 and 16 rate 2, 0 and 3. The 4 makes no sound, which leaves two sounds for
    // three broadcasts.
    EventManagerEx::OnShowTips_GameEliminateLevel.BroadcastMessage(12);
    EventManagerEx::OnShowTips_GameEliminateLevel.BroadcastMessage(4);
    EventManagerEx::OnShowTips_GameEliminateLevel.BroadcastMessage(16);
    RunFrames(2);
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("Audio2", "Audio3"));
    // The pictures are indexed by rating - 1, so rating 3 shows index 2, and the picture of the
    // earlier rating 2 must have given way to it.
    EXPECT_FALSE(effects->eliminationEvaluation[0]->ActiveSelf());
    EXPECT_FALSE(effects->eliminationEvaluation[1]->ActiveSelf());
    EXPECT_TRUE(effects->eliminationEvaluation[2]->ActiveSelf());
}

TEST_F(MainPanelScreenTest, TheLevelsToWithdrawalTipRunsOnceAtATime) {
    // The tip counts the current level too: 6 - 3 + 1 = 4.
    GameDataManager::Instance().Userdata = {.stage_num = 3, .NextStage_num = 6};
    hub->PlayTips();
    const Ref<Text> text = view->Withdraw_Tips->GetComponentInChildren<Text>();
    EXPECT_EQ(text->text, "再过<color=\"#FFFF75\">4关</color>可提现");
    // Changing the record makes a restart visible: a tip started anew would read 9 - 3 + 1 = 7
    // instead of 4.
    GameDataManager::Instance().Userdata.NextStage_num = 9;
    engine.RunFor(0.5);
    hub->PlayTips();
    EXPECT_EQ(text->text, "再过<color=\"#FFFF75\">4关</color>可提现");
    engine.RunFor(2);
    EXPECT_FALSE(view->Withdraw_Tips->ActiveSelf());
    // The flag has to be cleared when the tip ends, as it marks a tip still running.
    EXPECT_FALSE(view->bIsClick);
}

TEST_F(MainPanelScreenTest, TheSettingsEntryShrinksAndClicks) {
    SceneObject& button = view->btn_Setting->Object();
    // Taken once, so that the press and the release hit the same point even though the button
    // changes its scale in between.
    const Vec3 screen = camera.WorldToScreenPoint(button.transform.Position());
    Input::Get().PressPointer(screen);
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(button.transform.LocalScale().x, 0.8f);
    Input::Get().ReleasePointer(screen);
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(button.transform.LocalScale().x, 1);
    EXPECT_THAT(sounds.Names(), testing::ElementsAre("btn"));
    // The settings page is another feature's; until it is registered the manager reports it missing.
    log.TakeErrors("there is no screen class \"SettingPanelScreen\"");
}

TEST_F(MainPanelScreenTest, AClaimedRedPacketFliesIntoTheCurrencyBar) {
    // The currency bar is the target of the flight, so it has to be open before the reward is
    // broadcast.
    manager.OpenUI<CurrencyPanelScreen>();
    RunFrames(30);
    int landings = 0;
    Game::EventManager::OnRedpackFlyToCurrencyCB.AddEventListener([&landings] { ++landings; });
    EventManagerEx::OnShowRewards_RedPack.BroadcastMessage(40);
    engine.RunFor(3);
    // One broadcast lands six times, and the 40 it carries is not the number of landings.
    EXPECT_EQ(landings, 6);
}

TEST_F(MainPanelScreenTest, OpeningTheHubAgainAddsNoListener) {
    // The baseline already includes the opening done by the fixture. A second registration would
    // make the hub handle an event twice.
    const int listeners = ListenerCount::Total();
    manager.OpenUI<MainPanelScreen>();
    RunFrames(30);
    EXPECT_EQ(ListenerCount::Total(), listeners);
}

TEST_F(MainPanelScreenTest, TheFingerShowsWhileAutoWithdrawalsAreLeft) {
    GameDataManager::Instance().functionStage.bAutoDraw = true;
    // The shown case comes first, so the second one proves that the finger is hidden and stopped
    // again, not just that it never appeared.
    const std::pair<int, bool> cases[] = {{2, true}, {0, false}};
    for (const auto& [left, shown] : cases) {
        AutoData reply;
        reply.data = AutoData::AutoInfo{.remain_times = left};
        EventManager::SprotoBroadcastMessage(reply);
        EXPECT_EQ(view->obj_Finger->Object().ActiveSelf(), shown) << left;
        EXPECT_EQ(view->obj_Finger->IsPlaying(), shown) << left;
    }
}
