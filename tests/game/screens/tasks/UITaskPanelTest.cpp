/*
 * Drives the task list and its reward dialog from a row's state to the money paid. Rows are handed
 * straight to a list cell, to the dialog or to the helper's static callbacks, so a case can begin
 * at any point of that path. The outcome is read from four sides: the screens still open in the
 * manager, the player's cash, the requests sent, and the tip or flying red packets shown. Claims
 * are answered after the tap, so Settle must run before cash and requests are checked.
 */
#include "game/screens/tasks/UITaskPanel.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "framework/core/Settings.h"
#include "game/bridge/CloudConfigData.h"
#include "game/core/GameDataManager.h"
#include "game/screens/chest/DailyTreasureChestPanelScreen.h"
#include "game/screens/tasks/OldUITaskLogicHelper.h"
#include "game/screens/tasks/TaskRecords.h"
#include "game/screens/tasks/UIDailyTaskItemScreen.h"
#include "game/screens/tasks/UITaskRewardPanel.h"
#include "game/screens/withdraw/WithDrawPanelScreen.h"
#include "tests/game/screens/RewardScreenTest.h"

namespace {

using Row = UITaskLogicInterface::Row;

// Gives a new row on each call and sets just its id and status; the other fields keep their
// defaults. In the cases below status 0 is still to do, 1 can be claimed, and both 2 and 5 count
// as claimed.
Row MakeRow(int id, int status) {
    auto row = std::make_shared<QuestNetData_UITaskPanel::LocalNetData::Data>();
    row->id = id;
    row->status = status;
    return row;
}

class UITaskPanelTest : public RewardScreenTest {
protected:
    /// Opens the task screen and, over it, the reward dialog of a row, as a claimable row's button does.
    Ref<UITaskRewardPanelCtrl> OpenClaim(const Row& row) {
        manager.OpenUI<UITaskPanel>();
        OldUITaskLogicHelper(BuyPoint_UITaskPanel{}).OpenReward(row->id, row);
        RunFrames(30);
        return manager.GetUI<UITaskRewardPanel>()->View<UITaskRewardPanelCtrl>();
    }
};

} // namespace

TEST_F(UITaskPanelTest, TheListShowsSixClaimedDefaultRows) {
    manager.OpenUI<UITaskPanel>();
    RunFrames(30);
    const auto cells =
        manager.GetUI<UITaskPanel>()->View<UITaskPanelCtrl>()->Object().GetComponentsInChildren<UIDailyTaskItem>(false);
    // The count is asserted, not just expected, because cells[0] is used after the loop and an
    // empty list would make that access invalid.
    ASSERT_EQ(cells.size(), 6u);
    for (const auto& cell : cells) {
        EXPECT_EQ(cell->moneyCount->text, "1元");
        EXPECT_EQ(cell->sliderTxt->text, "22/33");
        EXPECT_EQ(cell->btn_image->Object().Child(0)->GetComponent<Text>()->text, "已完成");
        EXPECT_EQ(cell->btn_image->sprite, cell->sprites[2]);
    }
    // A claimed row only counts the tap.
    Tap(cells[0]->btn_withDraw->Object());
    EXPECT_EQ(log.Count("当前任务id:0"), 1);
    EXPECT_TRUE(manager.IsHasUI<UITaskPanel>());
    EXPECT_FALSE(manager.IsHasUI<UITaskRewardPanel>());
}

TEST_F(UITaskPanelTest, ARowShowsItsStateAndProgressCappedAtItsDemand) {
    struct Case {
        int status, current, full;
        size_t sprite;
        std::string label, progress;
        float slider;
        int keptCurrent;
    };
    // In the second case 40 of 33 is cut to 33: the text reads "33/33", the slider is full, and
    // the row's own count is lowered to 33 as well. InitData therefore writes to the row it is
    // given. The third case has a status above 2, which still falls under claimed.
    const Case cases[] = {
        {1, 22, 33, 1, "领取", "22/33", 22.f / 33, 22},
        {0, 40, 33, 0, "去完成", "33/33", 1, 33},
        {5, 0, 33, 2, "已完成", "0/33", 0, 0},
    };
    manager.OpenUI<UITaskPanel>();
    RunFrames(30);
    const Ref<UITaskPanelCtrl> panel = manager.GetUI<UITaskPanel>()->View<UITaskPanelCtrl>();
    // One cell serves all the cases, so InitData must overwrite everything the case before it
    // left. The cast to a reference throws if the list's first sub-screen is of another type.
    auto& cell = dynamic_cast<UIDailyTaskItemScreen&>(*panel->reuseLayout->SubScreenAt(0));
    const Ref<UIDailyTaskItem> view = cell.View<UIDailyTaskItem>();
    for (const Case& c : cases) {
        const Row row = MakeRow(3, c.status);
        row->slider_curAccomiplishTaskDemand = c.current;
        row->slider_FullTaskDemand = c.full;
        cell.InitData(row, std::make_shared<OldUITaskLogicHelper>(BuyPoint_UITaskPanel{}));
        EXPECT_EQ(view->btn_image->sprite, view->sprites[c.sprite]) << c.label;
        EXPECT_EQ(view->btn_image->Object().Child(0)->GetComponent<Text>()->text, c.label);
        EXPECT_EQ(view->sliderTxt->text, c.progress);
        EXPECT_FLOAT_EQ(view->slider->Value(), c.slider) << c.label;
        EXPECT_EQ(row->slider_curAccomiplishTaskDemand, c.keptCurrent) << c.label;
    }
}

TEST_F(UITaskPanelTest, AToDoRowClosesTheListAndMayOpenTheDailyChest) {
    // Every second closing of the list asks for an interstitial.
    auto table = std::make_shared<CloudConfigData>();
    table->data.CloudConfig.push_back({.cloud_interval = 2, .cloud_position = 103, .is_default = 1});
    GameDataManager::Instance().configDic["CloudConfig"] = table;
    // The order of the passes matters, because both work on the same stored counter: the first
    // leaves it at 2 and the second brings it back to 1.
    for (const bool skip : {false, true}) {
        manager.OpenUI<UITaskPanel>();
        RunFrames(30);
        const Ref<UITaskPanelCtrl> panel = manager.GetUI<UITaskPanel>()->View<UITaskPanelCtrl>();
        auto& cell = dynamic_cast<UIDailyTaskItemScreen&>(*panel->reuseLayout->SubScreenAt(0));
        const Row row = MakeRow(4, 0);
        row->isNeedSkipScreen = skip;
        cell.InitData(row, std::make_shared<OldUITaskLogicHelper>(BuyPoint_UITaskPanel{}));
        Tap(cell.View<UIDailyTaskItem>()->btn_withDraw->Object());
        Settle();
        EXPECT_FALSE(manager.IsHasUI<UITaskPanel>());
        EXPECT_EQ(manager.IsHasUI<DailyTreasureChestPanelScreen>(), skip);
        // The counter starts at 1: the first closing raises it to 2, the second passes and starts it again.
        EXPECT_EQ(Preferences::Get().GetInt("TaskOpenCount", -1), skip ? 1 : 2);
        // Only the second pass has opened the chest; in the first this call finds nothing to
        // close.
        manager.CloseUI<DailyTreasureChestPanelScreen>();
        Settle();
    }
}

TEST_F(UITaskPanelTest, TheProgressWidgetLeavesTheListForTheWithdrawalPageOnlyWhenADrawIsDue) {
    for (const bool due : {false, true}) {
        // The flag is set before the list opens. The tap closes the list in both passes, and the
        // flag alone decides whether the withdrawal page follows.
        GameDataManager::Instance().functionStage.bLotteryDraw = due;
        manager.OpenUI<UITaskPanel>();
        RunFrames(30);
        Tap(manager.GetUI<UITaskPanel>()->View<UITaskPanelCtrl>()->levelTool->Withdraw_btn->Object());
        Settle();
        EXPECT_FALSE(manager.IsHasUI<UITaskPanel>());
        EXPECT_EQ(manager.IsHasUI<WithDrawPanelScreen>(), due);
    }
}

TEST_F(UITaskPanelTest, ClaimedRowsMoveToTheEndInTheirOrder) {
    UITaskPanel::Rows rows;
    // Rows 2 and 4 are not claimed and come first in their given order; the claimed rows 1, 3 and
    // 5 follow in theirs. The ids rise within each part, so a sort that is not stable would show
    // up as a swapped pair.
    for (const auto& [id, status] : {std::pair{1, 2}, {2, 1}, {3, 2}, {4, 0}, {5, 2}})
        rows.push_back(MakeRow(id, status));
    std::vector<int> ids;
    for (const Row& row : UITaskPanel::Sort(rows))
        ids.push_back(row->id);
    EXPECT_THAT(ids, testing::ElementsAre(2, 4, 1, 3, 5));
}

TEST_F(UITaskPanelTest, APlainClaimIsPaidOnceAndShownAfterTheScreensClosed) {
    const int64_t before = Cash();
    const Ref<UITaskRewardPanelCtrl> dialog = OpenClaim(MakeRow(1, 1));
    // This amount is on the dialog before a claim is sent, so it is not the sum that the backend
    // pays.
    EXPECT_EQ(dialog->moneyText->text, "+1元");
    Tap(dialog->btn_direcReward->Object());
    // Both screens are gone before the backend answers; the reply still does its work.
    EXPECT_FALSE(manager.IsHasUI<UITaskRewardPanel>());
    EXPECT_FALSE(manager.IsHasUI<UITaskPanel>());
    Settle();
    // Cash counts in thousandths of a yuan, so 0.02 yuan raises it by 20.
    EXPECT_EQ(Cash() - before, 20) << "the sandbox's login task pays 0.02 yuan";
    RunFrames(5);
    EXPECT_GT(FlyingRed(), 0) << "the plain claim flies the red packets";
    EXPECT_EQ(Tip(), "");
    const std::vector<std::string> sent = requests.Take();
    ASSERT_FALSE(sent.empty());
    // The claim must be the first request; the refresh of the player record may come anywhere
    // after it.
    EXPECT_EQ(sent.front(), "POST /elimination/tasks/receive");
    EXPECT_THAT(sent, testing::Contains("POST /murn_toka/stages")) << "the player record is refreshed";
    // The body is matched as text, so the order of the fields counts too, and the user id must be
    // written as a number without quotes.
    EXPECT_EQ(log.Count("\"task_id\":1,\"is_ad_reward\":false,\"uid\":1000001,\"product_id\":1001"), 1);
}

TEST_F(UITaskPanelTest, ARefusedClaimShowsNoRewardAndRefreshesNothing) {
    // Task 2 (three stages passed today) is not done, so the backend refuses it.
    const int64_t before = Cash();
    Tap(OpenClaim(MakeRow(2, 1))->btn_direcReward->Object());
    Settle();
    log.TakeErrors("");
    EXPECT_EQ(Cash(), before);
    RunFrames(5);
    EXPECT_EQ(FlyingRed(), 0);
    EXPECT_EQ(Tip(), "");
    // ElementsAre accepts exactly this one request, so a refresh of the player record after a
    // refusal would fail here.
    EXPECT_THAT(requests.Take(), testing::ElementsAre("POST /elimination/tasks/receive"));
}

TEST_F(UITaskPanelTest, AnAdClaimPlaysTheServersRewardOnlyWhenPaid) {
    // The callback is called directly with the ad's outcome, so no ad and no open dialog are
    // needed.
    OldUITaskLogicHelper::AdviseCB(false, MakeRow(1, 1));
    Settle();
    EXPECT_TRUE(requests.Take().empty()) << "an ad that did not pay sends nothing";
    OldUITaskLogicHelper::AdviseCB(true, MakeRow(1, 1));
    Settle();
    // The plain claim of the same task pays 0.02, and twice that gives the 0.04 in the tip.
    EXPECT_EQ(Tip(), "获得翻倍奖励+0.04元") << "the video doubles the reward";
}

TEST_F(UITaskPanelTest, AReplyWithoutDataIsNotPaid) {
    // A reply counts as paid only if it has both status 200 and a data object. Null data and
    // absent data are treated alike, and the last case shows that data does not make up for a
    // refusing status.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"status":200,"message":"","data":{"reward":0.02}})", true},
        {R"({"status":200,"message":"","data":null})", false},
        {R"({"status":200,"message":""})", false},
        {R"({"status":409,"message":"not claimable","data":{"reward":0.02}})", false},
    };
    for (const auto& [text, isPaid] : cases)
        EXPECT_EQ(FromJson<Res_TaskReward>(Json::Parse(text)).IsPaid(), isPaid) << text;
}

TEST_F(UITaskPanelTest, AClaimWithAnIdThatIsNotANumberIsNotSent) {
    // The claim carries the user id as a number, so an id that cannot be read as one must stop it
    // before anything is sent, leaving just the log line.
    GameDataManager::Instance().userInfo.UserID = "guest";
    OldUITaskLogicHelper::AdviseJumpCB(MakeRow(1, 1));
    Settle();
    EXPECT_TRUE(requests.Take().empty());
    EXPECT_EQ(log.Count("the user id \"guest\""), 1);
    RunFrames(5);
    EXPECT_EQ(FlyingRed(), 0);
    EXPECT_EQ(Tip(), "");
}

TEST_F(UITaskPanelTest, TheExitButtonOfAClosingDialogLeavesTheNextOneOpen) {
    const Ref<UITaskRewardPanelCtrl> closing = OpenClaim(MakeRow(1, 1));
    Tap(closing->btn_exit->Object());
    EXPECT_FALSE(manager.IsHasUI<UITaskRewardPanel>());
    // The next dialog opens while the first one still shrinks away, its button still there.
    OldUITaskLogicHelper(BuyPoint_UITaskPanel{}).OpenReward(2, MakeRow(2, 1));
    RunFrames(2);
    ASSERT_TRUE(manager.IsHasUI<UITaskRewardPanel>());
    // The old view must still exist here, or the press below would prove nothing.
    ASSERT_TRUE(closing);
    // Invoke reaches the old button directly, while a tap goes by position and could land on the
    // new dialog. The manager looks dialogs up by type, so a late press that closed by type alone
    // would take the second one down.
    closing->btn_exit->onClick.Invoke();
    RunFrames(1);
    EXPECT_TRUE(manager.IsHasUI<UITaskRewardPanel>());
}
