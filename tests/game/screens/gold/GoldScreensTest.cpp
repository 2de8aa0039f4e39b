#include "game/core/GameDataManager.h"
#include "game/screens/gold/GoldPanelScreen.h"
#include "game/screens/gold/GoldRecordPanelScreen.h"
#include "game/screens/gold/RecordItem.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/RewardScreenTest.h"
#include "tests/game/screens/ToastTexts.h"

#include <gmock/gmock.h>

namespace {

/// The gold pages of a logged-in player on the sandbox backend, whose ingots and stage the tests set in the
/// player record the pages read.
class GoldScreensTest : public RewardScreenTest {
protected:
    GoldScreensTest() {
        manager.OpenUI<GoldPanelScreen>();
        Settle();
        RunFrames(30);
        page = manager.GetUI<GoldPanelScreen>();
        view = page->View<GoldPanelCtrl>();
    }

    static PlayerGameData& Player() { return GameDataManager::Instance().Userdata; }

    /// A ladder whose rows open at the stages given, each at a rate 100 ingots a yuan lower than the one before.
    static GoldDataRoot Ladder(const std::vector<int>& stages) {
        GoldDataRoot root;
        root.status = 200;
        for (size_t i = 0; i < stages.size(); ++i) {
            const int step = static_cast<int>(i);
            root.data.push_back({.level_id = stages[i],
                                 .exchange_id = 401 + step,
                                 .gold_exchange = 1000 - 100 * step,
                                 .gold_count_limit = 100 * (step + 1),
                                 .gold_level_limit = stages[i]});
        }
        return root;
    }

    /// The "statu" of the withdrawal starts tracked so far, oldest first.
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        for (const FakeSdk::Event& event : sdk->Events())
            if (event.name == "start_withdrawing") {
                EXPECT_THAT(event.properties, testing::HasSubstr(R"("scene_id":"golden_redeem")"));
                const size_t at = event.properties.find(R"("statu":)");
                starts.push_back(at == std::string::npos ? "" : event.properties.substr(at + 8, 1));
            }
        return starts;
    }

    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::shared_ptr<GoldPanelScreen> page;
    Ref<GoldPanelCtrl> view;
};

} // namespace

// The last row that the stage reaches, in the reply's order, sets the rate, also when the ladder has no place
// for it; the rows ahead of the player show in blue, the reached ones in red.
TEST_F(GoldScreensTest, TheLastRowReachedSetsTheRateAndLimits) {
    Player().gloden = 1234;
    Player().stage_num = 55;
    page->ShowLadder(Ladder({1, 10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(view->GoldCount_txt->text, "1234");
    EXPECT_EQ(view->GoldExChange_txt->text, "当前为55关，元宝汇率：500= 1元");
    EXPECT_EQ(view->Money_txt->text, "2.46元") << "1234 ingots at 500, floored to the cent";
    EXPECT_EQ(view->id, 406);
    EXPECT_EQ(view->gold_count_limit, 600);
    EXPECT_EQ(view->level_limit, 50);
    EXPECT_EQ(view->goldExchangeItems[3]->Txt_pass->text, "30关");
    EXPECT_EQ(view->goldExchangeItems[3]->Txt_Exchange->text, R"(<color="#FD4242">700:1</color>)");

    Player().stage_num = 15;
    page->ShowLadder(Ladder({1, 10, 20, 30}));
    EXPECT_EQ(view->Money_txt->text, "1.37元") << "1234 ingots at 900";
    EXPECT_EQ(view->goldExchangeItems[1]->Txt_Exchange->text, R"(<color="#FD4242">900:1</color>)");
    EXPECT_EQ(view->goldExchangeItems[2]->Txt_Exchange->text, R"(<color="#0A476E">800:1</color>)");

    GoldDataRoot refused = Ladder({1});
    refused.status = 500;
    page->ShowLadder(refused);
    EXPECT_EQ(view->id, 402) << "a refused reply changes nothing";
}

// Too few ingots is refused with the limit in a toast, too low a level without a word; only when both are met is
// the rewarded video asked for. Each try is tracked with its outcome.
TEST_F(GoldScreensTest, AWithdrawalNeedsTheIngotsAndTheLevelOfItsRow) {
    Player().stage_num = 15;
    page->ShowLadder(Ladder({1, 10}));
    struct Case {
        int gloden, level;
        std::vector<std::string> toasts;
        std::string statu;
    };
    const Case cases[] = {
        {150, 12, {"需要拥有200元宝才可提现"}, "1"},
        {250, 9, {}, "1"},
        {250, 10, {}, "0"},
    };
    for (const Case& c : cases) {
        Player().gloden = c.gloden;
        Player().level = c.level;
        page->GoldWithdraw();
        RunFrames(5);
        EXPECT_EQ(ToastTexts(), c.toasts) << c.gloden << " ingots at level " << c.level;
        ASSERT_FALSE(Starts().empty());
        EXPECT_EQ(Starts().back(), c.statu) << c.gloden << " ingots at level " << c.level;
        RunFrames(5 * 60);
    }
    EXPECT_EQ(Starts().size(), 3u);
}

// The records list each gold withdrawal once and no other kind; the list is sized for the records in the reply.
TEST_F(GoldScreensTest, TheRecordsShowEachGoldWithdrawalOnce) {
    manager.OpenUI<GoldRecordPanelScreen>();
    Settle();
    RunFrames(30);
    const auto records = manager.GetUI<GoldRecordPanelScreen>();
    ASSERT_TRUE(records);
    const Ref<GoldRecordPanelCtrl> list = records->View<GoldRecordPanelCtrl>();
    WithDrawRecordRoot root;
    root.status = 200;
    root.data = {{.id = 1, .amount = "0.25", .status = "success", .withdraw_type = 1},
                 {.id = 1, .amount = "0.25", .status = "success", .withdraw_type = 1},
                 {.id = 2, .amount = "0.3", .status = "success", .withdraw_type = 2},
                 {.id = 3, .amount = "1.5", .status = "fail_payment", .withdraw_type = 1}};
    records->InitData(root);
    ASSERT_EQ(list->Content->ChildCount(), 2);
    EXPECT_EQ(list->Content->transform.SizeDelta().y, 1420);
    const Ref<RecordItem> failed = list->Content->Child(1)->GetComponent<RecordItem>();
    EXPECT_EQ(failed->Txt_Moneny->text, "1.5元");
    EXPECT_EQ(failed->Txt_Sur->text, "提现失败");
    EXPECT_EQ(list->Content->Child(0)->GetComponent<RecordItem>()->Txt_Sur->text, "提现成功");

    for (int id = 10; id < 21; ++id)
        root.data.push_back({.id = id, .amount = "0.1", .status = "success", .withdraw_type = 1});
    records->InitData(root);
    EXPECT_EQ(list->Content->transform.SizeDelta().y, 15 * 150 - 80) << "fifteen records in the reply";
    EXPECT_EQ(list->Content->ChildCount(), 13) << "the rows shown already are not added again";
}
