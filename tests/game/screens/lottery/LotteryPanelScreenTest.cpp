/*
 * Tests three lottery screens: the wheel with six fields, the lucky wheel with its running
 * highlight, and the tips page that shows an amount. For the first wheel a draw is broadcast as an
 * event, the wheel spins to the angle of the draw's id, and shortly after the stop the screen
 * closes and hands over to the tips page or to a withdrawal. Broadcasting the draw directly makes
 * the result predictable, while a separate test lets the screen make its own draws and compares
 * them with the prize table. The field that was hit is read from the positions of the items,
 * independently of the angle calculation.
 */
#include "game/screens/lottery/LotteryPanelScreen.h"

#include "engine/input/Input.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/core/EventManager.h"
#include "game/screens/lottery/LotteryTipsPanelScreen.h"
#include "game/screens/lottery/LuckyWheelPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/FakeSdk.h"

#include <cmath>
#include <set>

namespace {

class LotteryPanelScreenTest : public ScreenTest<> {
protected:
    void SetUp() override {
        // The login flag is set on a copy of the SDK data and written back before the screen
        // opens, so the screen finds a logged-in user from its first frame.
        SdkDataSet data = SdkLocalCacal::Instance().GetSdkData();
        data.wxLogined = true;
        SdkLocalCacal::Instance().SetSdkData(data);
        manager.OpenUI<LotteryPanelScreen>();
        RunFrames(30);
        wheel = manager.GetUI<LotteryPanelScreen>();
        ASSERT_TRUE(wheel);
        view = wheel->View<LotteryPanelCtrl>();
    }

    // Ids count from 1 and table rows from 0, so Draw(3) takes row 2. The id is sent a second time
    // as the withdrawal id, the same pairing that the wheel's own draws are checked for.
    void Draw(int draw_id) {
        const auto row = LotteryPanelScreen::PrizeTable().at(static_cast<size_t>(draw_id - 1));
        LotteryData draw;
        draw.data = {draw_id, row.gift_type, static_cast<double>(row.gift_count), draw_id};
        Game::EventManager::OnLotteryEvent.BroadcastMessage(draw);
    }

    /// The field nearest the pointer at the top of the wheel, counted from 1.
    int FieldUnderPointer() const {
        // World positions include the turn of the panel, so the item with the greatest height
        // above the centre is the one at the top. Index 2 is returned as field 3.
        const Vec3 centre = view->RollPanel->transform.Position();
        int best = 0;
        float bestHeight = -1e9f;
        for (size_t i = 0; i < view->lotteryDrawItems.size(); ++i) {
            const Vec3 at = view->lotteryDrawItems[i]->Object().transform.Position() - centre;
            if (at.y > bestHeight) {
                bestHeight = at.y;
                best = static_cast<int>(i) + 1;
            }
        }
        return best;
    }

    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::shared_ptr<LotteryPanelScreen> wheel;
    Ref<LotteryPanelCtrl> view;
};

TEST_F(LotteryPanelScreenTest, TheStopAngleOfEachDrawPutsItsFieldUnderThePointer) {
    // Fields lie 60 degrees apart, starting at 30: field 3 gives 30 + 2 * 60 = 150 and field 6
    // gives 30 + 5 * 60 = 330. The id 101 is outside the six fields and shares the angle of field
    // 1.
    const std::pair<int, int> cases[] = {{1, 30}, {3, 150}, {6, 330}, {101, 30}};
    for (const auto& [draw_id, angle] : cases)
        EXPECT_EQ(LotteryPanelScreen::AngleFor(draw_id), angle) << draw_id;

    Draw(3);
    EXPECT_FALSE(view->btn_Start->IsInteractable());
    RunFrames(60 * 7);
    const float z = view->RollPanel->transform.LocalEulerAngles().z;
    // Angles a full turn apart are equal, so the difference is folded to the nearest multiple of
    // 360. A z of 150 gives 150 + 210 = 360, which folds to 0, and a z slightly below 150 gives a
    // small negative value instead of nearly 360.
    EXPECT_NEAR(std::remainder(z - (150 - 360), 360.0f), 0, 0.01);
    EXPECT_EQ(FieldUnderPointer(), 3);
}

TEST_F(LotteryPanelScreenTest, TheFieldTheWheelStopsOnIsThePrizePaid) {
    Draw(2);
    RunFrames(60 * 7);
    EXPECT_EQ(FieldUnderPointer(), 2);
    EXPECT_EQ(view->lotteryDrawItems[1]->txt->text, "现金礼包");
    // The wheel has already stopped; these further frames cover the pause before the screen closes
    // and the tips page opens.
    RunFrames(90);
    EXPECT_FALSE(manager.IsHasUI<LotteryPanelScreen>());
    const auto tips = manager.GetUI<LotteryTipsPanelScreen>();
    ASSERT_TRUE(tips);
    EXPECT_THAT(tips->View<LotteryTipsPanelCtrl>()->Moneny_txt->text, testing::HasSubstr(R"("#FF0000">0</color>)"));
}

TEST_F(LotteryPanelScreenTest, ATransferPrizeAsksForTheWithdrawalOfItsAmount) {
    Draw(6);
    RunFrames(60 * 7);
    EXPECT_EQ(FieldUnderPointer(), 6);
    RunFrames(90);
    // The flag proves that the event was sent at all. Without it the checks inside the loop would
    // pass on an empty list.
    bool asked = false;
    for (const FakeSdk::Event& event : sdk->Events())
        if (event.name == "start_withdrawing") {
            asked = true;
            EXPECT_THAT(event.properties, testing::HasSubstr(R"("scene_id":"lottry_redeem")"));
            EXPECT_THAT(event.properties, testing::HasSubstr(R"("amount":"50.0")"));
        }
    EXPECT_TRUE(asked);
    // The withdrawal reaches the SDK, which here has no way to pay it.
    EXPECT_EQ(log.TakeErrors("vchatWithdrawal failed"), 1);
    EXPECT_FALSE(manager.IsHasUI<LotteryPanelScreen>());
}

// Each draw carries the field's own prize and names that field as the withdrawal, so that the backend pays the
// field the wheel stops on.
TEST_F(LotteryPanelScreenTest, ADrawCarriesItsFieldsPrizeAndWithdrawal) {
    // The wheel itself would spin on each draw; only the draws are looked at here.
    manager.CloseUI<LotteryPanelScreen>();
    const auto table = LotteryPanelScreen::PrizeTable();
    std::vector<LotteryData::LotteryInfo> draws;
    const EventHelper listener =
        Game::EventManager::OnLotteryEvent.Register([&draws](const LotteryData& draw) { draws.push_back(draw.data); });
    // The shared pointer in the fixture keeps the screen object alive after it was closed, so it
    // can still be asked for draws.
    for (int i = 0; i < 60; ++i)
        wheel->GetLotteryData();
    // The listener writes to a local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    listener.Resease();
    std::set<int> seen;
    for (const LotteryData::LotteryInfo& draw : draws) {
        // These two checks stop the test because the id is used as an index just below; an id of 0
        // would wrap round to a huge one.
        ASSERT_GE(draw.draw_id, 1);
        ASSERT_LE(draw.draw_id, 6);
        const auto& row = table[static_cast<size_t>(draw.draw_id - 1)];
        EXPECT_EQ(draw.gift_type, row.gift_type);
        EXPECT_EQ(draw.reward, static_cast<double>(row.gift_count));
        EXPECT_EQ(draw.withdraw_id, draw.draw_id);
        seen.insert(draw.draw_id);
    }
    // The set holds each id once and the ids are limited to 1 to 6, so a size of 6 means that
    // every field came up.
    EXPECT_EQ(seen.size(), 6u) << "every field can be drawn";
}

TEST_F(LotteryPanelScreenTest, AFreeDrawFromTheStartButtonSpinsAtOnce) {
    Tap(view->btn_Start->Object());
    EXPECT_FALSE(view->btn_Start->IsInteractable());
    EXPECT_TRUE(wheel->bIsClick);
}

TEST_F(LotteryPanelScreenTest, NoMoreRowsArePlacedThanThereAreFields) {
    // Four items face six prizes, so the filling has to stop at the shorter list. The texts are
    // cleared first, so a text found afterwards must come from this call.
    view->lotteryDrawItems.resize(4);
    for (const Ref<LotteryDrawItem>& item : view->lotteryDrawItems)
        item->txt->text.clear();
    wheel->InitLotteryImage();
    EXPECT_EQ(wheel->datalist.size(), 6u);
    EXPECT_EQ(view->lotteryDrawItems[3]->txt->text, "微信到账");
    EXPECT_TRUE(view->lotteryDrawItems[0]->img->sprite);
}

} // namespace

namespace {

class LuckyWheelPanelScreenTest : public ScreenTest<> {};

TEST_F(LuckyWheelPanelScreenTest, TheHighlightRunsFortyQuickStepsThenSlowsOntoTheChosenCell) {
    // The slow steps lead from the current index to the chosen one of eight cells: from 45, cell 3
    // needs 6 steps, since 51 modulo 8 is 3. If the highlight is already on the cell, a full round
    // of 8 is made instead of 0, as for cell 0 at 40 and cell 5 at 45.
    const std::tuple<int, int, int> cases[] = {{7, 40, 7}, {0, 40, 8}, {3, 45, 6}, {5, 45, 8}};
    for (const auto& [id, index, slow] : cases)
        EXPECT_EQ(LuckyWheelPanelScreen::SlowSteps(id, index), slow) << id << " after " << index;

    manager.OpenUI<LuckyWheelPanelScreen>();
    RunFrames(30);
    const auto wheel = manager.GetUI<LuckyWheelPanelScreen>();
    ASSERT_TRUE(wheel);
    const auto view = wheel->View<LuckyWheelPanelCtrl>();
    bool done = false;
    wheel->ShowAnim(7, [&done] { done = true; });
    RunFrames(60 * 6);
    EXPECT_TRUE(done);
    // Forty quick steps and seven slow ones make 47, and 47 modulo 8 is cell 7, where the
    // highlight is then expected.
    EXPECT_EQ(wheel->Steps(), 47);
    const Vec3 at = view->img_selected->Object().transform.Position() - view->itemsTrans[7]->transform.Position();
    EXPECT_LT(std::abs(at.x) + std::abs(at.y), 0.01f);
}

} // namespace

namespace {

class LotteryTipsPanelScreenTest : public ScreenTest<> {};

TEST_F(LotteryTipsPanelScreenTest, OpenedWithoutItsAmountThePageOffersNothing) {
    manager.OpenUI<LotteryTipsPanelScreen>();
    RunFrames(30);
    const auto tips = manager.GetUI<LotteryTipsPanelScreen>();
    ASSERT_TRUE(tips);
    EXPECT_THAT(tips->View<LotteryTipsPanelCtrl>()->Moneny_txt->text, testing::HasSubstr(R"("#FF0000">0</color>)"));
}

} // namespace
