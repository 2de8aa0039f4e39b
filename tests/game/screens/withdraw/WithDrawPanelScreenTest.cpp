#include "game/screens/withdraw/WithDrawPanelScreen.h"

#include "engine/input/Input.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameGlobeData.h"
#include "game/screens/withdraw/WithDrawRecordPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

class WithDrawPanelScreenTest : public ScreenTest<> {
protected:
    void Open(double balance, int stage) {
        GameGlobeData& data = GameGlobeData::Instance();
        data.currencyData._value = balance;
        data.playerStage._value = stage;
        manager.OpenUI<WithDrawPanelScreen>();
        RunFrames(30);
        page = manager.GetUI<WithDrawPanelScreen>();
        ASSERT_TRUE(page);
        view = page->View<WithDrawPanelCtrl>();
    }

    std::shared_ptr<WithDrawPanelScreen> page;
    Ref<WithDrawPanelCtrl> view;
};

struct ConditionCase {
    double balance;
    int stage;
    int tier;
    bool met;
    std::string condition;
    std::string current;
    std::string progress;
};

} // namespace

TEST_F(WithDrawPanelScreenTest, EachTierShowsItsFirstMissingCondition) {
    const ConditionCase cases[] = {
        {0, 1, 1, false, "(提现条件)：满足注意事项的要求，且余额满足0.3元，继续加油！", "(当前余额)：0.00元",
         "进度: 0.00%"},
        // A balance of exactly 0.30 meets the 0.3 tier.
        {0.30, 3, 1, false, "(提现条件)：满足注意事项的要求，且关卡数满足5关，继续加油！", "(当前已成功闯关)：2关",
         "进度: 40.00%"},
        {0.30, 6, 1, true, "满足注意事项的要求，且余额满足0.3元。已满足提现条件。", "(当前余额)：0.30元",
         "进度: 100.00%"},
        {0.29, 6, 1, false, "(提现条件)：满足注意事项的要求，且余额满足0.3元，继续加油！", "(当前余额)：0.29元",
         "进度: 96.67%"},
        {900, 1, 2, false, "(提现条件)：满足注意事项的要求，且累计登录满足5天，继续加油！", "(当前已累计登录)：1天",
         "进度: 20.00%"},
    };
    for (const ConditionCase& c : cases) {
        Open(c.balance, c.stage);
        EXPECT_EQ(page->UpdateCondition(c.tier), c.met) << c.balance << " " << c.tier;
        EXPECT_EQ(view->txt_WithdrawCondition->text, c.condition) << c.balance << " " << c.tier;
        EXPECT_EQ(view->txt_Current->text, c.current) << c.balance << " " << c.tier;
        EXPECT_EQ(view->txt_WithdrawProgress->text, c.progress) << c.balance << " " << c.tier;
        manager.CloseAllUI();
        RunFrames(30);
    }
}

TEST_F(WithDrawPanelScreenTest, ItListsTheFiveTiersAndFollowsTheSwitchedToggle) {
    Open(0.5, 2);
    EXPECT_TRUE(view->progressItem_level->txt_Tips->text.starts_with("距离下次提现机会，还差"));
    EXPECT_FALSE(view->progressItem_times->Object().ActiveSelf());
    std::vector<Ref<WithdrawToggle>> toggles;
    for (const Ref<WithdrawToggle>& toggle : view->togglesParents->GetComponentsInChildren<WithdrawToggle>())
        if (toggle->Object().ActiveSelf())
            toggles.push_back(toggle);
    ASSERT_EQ(toggles.size(), 5u);
    EXPECT_EQ(toggles[0]->txt_amount->text, "0.3元");
    EXPECT_EQ(toggles[1]->txt_amount->text, "888元");

    Tap(toggles[1]->Object());
    EXPECT_EQ(page->nowSelectID, 2);
    EXPECT_EQ(view->txt_WithdrawTipsTitle->text, "888元全部提现说明");
    EXPECT_FALSE(page->canWithdraw);

    Tap(view->btn_Record->Object());
    RunFrames(30);
    const auto records = manager.GetUI<WithDrawRecordPanelScreen>();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->recordInfos.size(), 6u);
    EXPECT_EQ(records->View<WithDrawRecordPanelCtrl>()->sv->content->GetComponentsInChildren<RecordUIItem>().size(),
              6u);
}
