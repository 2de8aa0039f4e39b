/*
 * Feeds withdrawal records to the opened gold record screen and inspects the rows it builds.
 * InitData filters and deduplicates the records; each remaining one becomes a RecordItem under
 * Content, which must be as wide as the list and on a layer that the UI camera draws.
 */
#include "game/screens/gold/GoldRecordPanelScreen.h"

#include "engine/text/Text.h"
#include "game/screens/gold/RecordItem.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

using GoldRecordPanelScreenTest = ScreenTest<GameBackendTest>;

} // namespace

TEST_F(GoldRecordPanelScreenTest, EachGoldWithdrawalIsARowAcrossTheListThatTheScreenDraws) {
    manager.OpenUI<GoldRecordPanelScreen>();
    Settle();
    RunFrames(2);
    const auto page = manager.GetUI<GoldRecordPanelScreen>();
    const Ref<GoldRecordPanelCtrl> view = page->View<GoldRecordPanelCtrl>();
    // Opening the screen may already have put children under Content, so the new rows are counted
    // and indexed from here.
    const int before = view->Content->ChildCount();
    // Four records leave two rows: the second 7 repeats an id, and 8 has withdraw_type 3 where
    // gold has 1. A failed payment still gets its row, with the failure text.
    page->InitData({.data = {{.id = 7, .amount = "1", .status = "success", .withdraw_type = 1},
                             {.id = 8, .amount = "0.3", .status = "success", .withdraw_type = 3},
                             {.id = 7, .amount = "1", .status = "success", .withdraw_type = 1},
                             {.id = 9, .amount = "0.5", .status = "fail_payment", .withdraw_type = 1}}});
    RunFrames(2);
    ASSERT_EQ(view->Content->ChildCount() - before, 2) << "one row per gold withdrawal, each once";
    const float listWidth = view->Content->transform.Size().x;
    const std::pair<std::string, std::string> shown[] = {{"1元", "提现成功"}, {"0.5元", "提现失败"}};
    for (int i = 0; i < 2; ++i) {
        const SceneObject& row = *view->Content->Child(before + i);
        const Ref<RecordItem> item = row.GetComponent<RecordItem>();
        EXPECT_EQ(item->Txt_Moneny->text, shown[i].first);
        EXPECT_EQ(item->Txt_Sur->text, shown[i].second);
        EXPECT_GT(row.transform.Size().x, listWidth * 0.9f) << "the row spans the list";
        EXPECT_TRUE(manager.uiCamera().Sees(row.layer)) << "the row is drawn with the screen";
    }
}
