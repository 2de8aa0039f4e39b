/*
 * Drives the level reward page through its rows and the reward pop-up that a row's button opens.
 * The fixture opens the page, drops the requests of that opening, and hands out rows by index and
 * the pop-up's parameters. A claim then follows one path: a tap opens the pop-up, its callback
 * says whether the ad paid, the claim is posted, and the page asks for its tasks again. Tests call
 * that callback themselves, which lets them answer false, answer twice, or answer after the page
 * has closed.
 */
#include "game/screens/levelreward/RewardLevelsPanel.h"

#include "game/screens/reward/RedpackRewardPanelScreen.h"
#include "tests/game/screens/RewardScreenTest.h"
#include "tests/game/screens/ToastTexts.h"

namespace {

/// The first level task is reached at stage 1, so a fresh player may claim it.
class RewardLevelsPanelTest : public RewardScreenTest {
protected:
    RewardLevelsPanelTest() : RewardScreenTest({EconomyWith("\"reward_stage\": 2", "\"reward_stage\": 1")}) {}

    // Taking the requests at the end throws away those of the opening, so the exact request lists
    // in the tests hold just what a claim sends.
    Ref<RewardLevelsPanelCtrl> OpenPage() {
        manager.OpenUI<RewardLevelsPanel>();
        Settle();
        RunFrames(30);
        requests.Take();
        return manager.GetUI<RewardLevelsPanel>()->View<RewardLevelsPanelCtrl>();
    }

    Ref<LevelRewadItem> Row(int k) { return manager.GetUI<RewardLevelsPanel>()->levelREwarditemList.at(k); }

    /// What the open reward pop-up claims; null while none is open.
    std::shared_ptr<RedpackRewardPanelPara> Asked() const {
        const auto popUp = manager.GetUI<RedpackRewardPanelScreen>();
        return popUp ? popUp->Param<RedpackRewardPanelPara>() : nullptr;
    }
};

} // namespace

TEST_F(RewardLevelsPanelTest, RowsShowTheirStagesAndTheFirstThreeAreUnlocked) {
    const Ref<RewardLevelsPanelCtrl> page = OpenPage();
    EXPECT_EQ(page->parent->transform.SizeDelta().y, 147 * 5);
    EXPECT_EQ(Row(0)->Txt_btn->text, "领取");
    EXPECT_EQ(Row(0)->Txt_Tips->text, "目标达成可以领取");
    EXPECT_EQ(Row(0)->Txt_Silder->text, "1/1");
    EXPECT_EQ(Row(1)->Txt_btn->text, "去完成");
    EXPECT_EQ(Row(1)->Txt_Tips->text, "再过3关可领取奖励");
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(Row(k)->obj_Tips->ActiveSelf()) << "the sandbox unlocks every row";
    // The two calls differ in their last value, 4 and then 2, which match the rows they are made
    // on. Row 4 gets its overlay back and row 2 does not, so the rule for the first three rows
    // holds even though the opened page showed no overlay.
    Row(4)->Init(0, 3, 20, 20, 1, 5, 0, 4);
    EXPECT_TRUE(Row(4)->obj_Tips->ActiveSelf()) << "a locked row past the third keeps its overlay";
    Row(2)->Init(0, 1, 6, 6, 1, 3, 0, 2);
    EXPECT_FALSE(Row(2)->obj_Tips->ActiveSelf());
}

TEST_F(RewardLevelsPanelTest, ARowInitialisedAgainAnswersATapOnce) {
    OpenPage();
    const Ref<LevelRewadItem> row = Row(0);
    row->Init(1, 1, 1, 2, 1, 1, 1, 0);
    // The count after one Init is the baseline, so the check needs no fixed number of listeners.
    const int listeners = row->btn_GetRewad->onClick.Count();
    row->Init(1, 1, 1, 2, 1, 1, 1, 0);
    EXPECT_EQ(row->btn_GetRewad->onClick.Count(), listeners) << "the row's click is listened to once";
    Tap(row->btn_GetRewad->Object());
    ASSERT_TRUE(Asked());
    EXPECT_EQ(Asked()->adID, 105);
    EXPECT_EQ(Asked()->reward_PanelType, Reward_PanelType::levelRewardPanel);
}

// The cash flies only once the backend has granted the claim; a refused claim flies nothing, and the page asks
// again either way so that its rows are the backend's.
TEST_F(RewardLevelsPanelTest, APaidClaimIsPostedAndFliesItsCashOnlyOnceGranted) {
    const Ref<RewardLevelsPanelCtrl> page = OpenPage();
    Tap(Row(0)->btn_GetRewad->Object());
    ASSERT_TRUE(Asked());
    // The callback is copied out of the pop-up's parameters, so it can be called again later,
    // whatever has become of the pop-up.
    const Action<bool> answer = Asked()->actionCB;
    answer(false);
    Settle();
    EXPECT_TRUE(requests.Take().empty()) << "an ad that did not pay claims nothing";
    answer(true);
    EXPECT_EQ(FlyingRed(), 0) << "nothing flies before the backend has answered";
    Settle();
    EXPECT_THAT(requests.Take(), testing::ElementsAre("POST /murn_toka/level_tasks", "GET /elimination/level_tasks"));
    EXPECT_GT(FlyingRed(), 0);
    EXPECT_EQ(Row(0)->Txt_btn->text, "已领取");
    EXPECT_EQ(page->curMoney->text, "￥1");
    // The icons of the granted claim must be gone first, or the zero expected after the refused
    // claim would count them.
    RunFrames(180);
    ASSERT_EQ(FlyingRed(), 0);

    answer(true);
    Settle();
    EXPECT_EQ(log.Count("was refused"), 1);
    EXPECT_THAT(requests.Take(), testing::ElementsAre("POST /murn_toka/level_tasks", "GET /elimination/level_tasks"));
    EXPECT_EQ(FlyingRed(), 0) << "a refused claim flies no cash";
    EXPECT_EQ(page->curMoney->text, "￥1");
}

TEST_F(RewardLevelsPanelTest, AClaimAnsweredAfterThePageClosedIsStillPosted) {
    OpenPage();
    Tap(Row(0)->btn_GetRewad->Object());
    ASSERT_TRUE(Asked());
    const Action<bool> answer = Asked()->actionCB;
    manager.CloseUI<RewardLevelsPanel>();
    RunFrames(30);
    answer(true);
    Settle();
    // No GET follows here, unlike a claim answered while the page is open, because there are no
    // rows left to refresh.
    EXPECT_THAT(requests.Take(), testing::ElementsAre("POST /murn_toka/level_tasks"));
    manager.OpenUI<RewardLevelsPanel>();
    Settle();
    EXPECT_EQ(manager.GetUI<RewardLevelsPanel>()->levelREwarditemList.size(), 4u) << "the claimed row is left out";
}

TEST_F(RewardLevelsPanelTest, CashBelowTheLimitIsRefused) {
    const Ref<RewardLevelsPanelCtrl> page = OpenPage();
    Tap(page->fullWithdrawBtn->Object());
    EXPECT_THAT(ToastTexts(), testing::ElementsAre("用户余额不满3元"));
    EXPECT_EQ(log.Count("全部提现：0"), 1);
}
