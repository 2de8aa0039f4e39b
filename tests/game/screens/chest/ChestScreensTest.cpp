/*
 * Plays the daily chest page and the screen that reveals its prizes against the sandbox backend.
 * Some tests tap through a real draw and compare the player's cash and the requests sent; others
 * hand the prize screen a made-up draw or write the page's data directly to reach states that are
 * hard to play to. The prize screen accepts the closing tap only after its prizes have landed, so
 * the helpers run enough frames first. Small rectangle helpers check that the pointing finger does
 * not hide texts.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/screens/chest/DailyTreasureChestPanelScreen.h"
#include "game/screens/chest/DayBoxItem.h"
#include "game/screens/chest/LuckyLotteryPanelScreen.h"
#include "tests/game/screens/RewardScreenTest.h"
#include "tests/game/screens/ToastTexts.h"

namespace {

class ChestScreensTest : public RewardScreenTest {
protected:
    using RewardScreenTest::RewardScreenTest;

    // The page has to be opened and its requests answered before its texts mean anything, hence
    // the settling and the extra frames.
    Ref<DailyTreasureChestPanelCtrl> OpenChest() {
        manager.OpenUI<DailyTreasureChestPanelScreen>();
        Settle();
        RunFrames(30);
        return manager.GetUI<DailyTreasureChestPanelScreen>()->View<DailyTreasureChestPanelCtrl>();
    }

    /// Opens the opening screen on a draw of that many prizes, and lets every prize land.
    Ref<LuckyLotteryPanelCtrl> OpenPrizes(int count, Action<> closeBack = {}) {
        LotteryDataResponse draw{.data = LotteryDataResponse::DayBoxLotterydata{}, .status = 200};
        // Even places hold 0.01 yuan in cash and odd places 1500 coins, so both kinds appear from
        // two prizes on.
        for (int i = 0; i < count; ++i)
            draw.data->list.push_back({.reward_type = i % 2 == 0 ? 0 : 2, .reward = i % 2 == 0 ? 0.01 : 1500});
        manager.OpenUI<LuckyLotteryPanelScreen>(
            std::make_shared<LuckyLotteryParameter>(draw, std::move(closeBack), nullptr, nullptr));
        Ref<LuckyLotteryPanelCtrl> view = manager.GetUI<LuckyLotteryPanelScreen>()->View<LuckyLotteryPanelCtrl>();
        // Two seconds to begin, half a second per prize and one and a half to spare, at 60 frames
        // a second: 12 prizes take 9.5 seconds, or 570 frames.
        RunFrames(static_cast<int>((2 + 0.5 * count + 1.5) * 60));
        return view;
    }

    /// The rectangle that the object covers on the canvas.
    static Rect Covered(const SceneObject& object) {
        const auto corners = object.transform.WorldCorners();
        // The lowest and highest coordinates of all corners give an upright box, whichever corner
        // comes first and however the object is turned.
        Vec2 low(corners[0]), high(corners[0]);
        for (const Vec3& corner : corners) {
            low = glm::min(low, Vec2(corner));
            high = glm::max(high, Vec2(corner));
        }
        return Rect::FromCorners(low, high);
    }

    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    static bool Overlap(const Rect& one, const Rect& other) {
        return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
               other.y < one.y + one.height;
    }

    static std::vector<Vec2> Places(const LuckyLotteryPanelCtrl& view) {
        std::vector<Vec2> places;
        for (const auto& child : view.LotteryParent->Children())
            places.emplace_back(child->transform.LocalPosition());
        return places;
    }
};

} // namespace

TEST_F(ChestScreensTest, ANormalChestIsPaidOnceAndItsPrizesShown) {
    // The test compares the difference, so the player's starting balance does not matter.
    const int64_t before = Cash();
    const Ref<DailyTreasureChestPanelCtrl> page = OpenChest();
    EXPECT_EQ(page->box_NormalRemainNum->text, "X3");
    EXPECT_EQ(page->maxMoneySum->text, "满1元即可提现") << "100 coins at 100 a yuan";
    Tap(page->normalBoxDraw_btn->Object());
    Settle();
    // The balance is in thousandths of a yuan, so 0.01 yuan is 10.
    EXPECT_EQ(Cash() - before, 10) << "the normal chest's cash prize is 0.01 yuan";
    const auto prizes = manager.GetUI<LuckyLotteryPanelScreen>();
    ASSERT_TRUE(prizes);
    RunFrames(5 * 60);
    const Ref<LuckyLotteryPanelCtrl> view = prizes->View<LuckyLotteryPanelCtrl>();
    ASSERT_EQ(view->LotteryParent->ChildCount(), 2);
    EXPECT_EQ(view->LotteryParent->Child(1)->GetComponent<DayBoxItem>()->Txt_Count->text, "+20金币");
    // Drops the requests made so far, so that the next look shows only what closing the prizes
    // caused.
    requests.Take();
    Tap(view->mask->Object());
    Settle();
    EXPECT_FALSE(manager.IsHasUI<LuckyLotteryPanelScreen>());
    EXPECT_THAT(requests.Take(), testing::AllOf(testing::Contains("GET /elimination/daily_box"),
                                                testing::Contains("POST /murn_toka/stages")));
    EXPECT_EQ(page->box_NormalRemainNum->text, "X2") << "closing the prizes refreshes the page";
}

TEST_F(ChestScreensTest, PrizesPastTheTenthShareTheLastPlace) {
    // Prizes fill rows of three from right to left, each row at a higher y. A single prize takes
    // the middle of the first row, and the tenth stands alone in the middle of the fourth; the
    // eleventh and twelfth are put on the same spot.
    const std::pair<int, std::vector<Vec2>> cases[] = {
        {1, {{17.3f, -159}}},
        {3, {{222.7f, -159}, {17.3f, -159}, {-188.0f, -159}}},
        {12,
         {{222.7f, -159},
          {17.3f, -159},
          {-188.0f, -159},
          {222.7f, 63},
          {17.3f, 63},
          {-188.0f, 63},
          {222.7f, 280},
          {17.3f, 280},
          {-188.0f, 280},
          {17.3f, 500},
          {17.3f, 500},
          {17.3f, 500}}},
    };
    for (const auto& [count, places] : cases) {
        const Ref<LuckyLotteryPanelCtrl> view = OpenPrizes(count);
        // The places are compared exactly, so a prize has to end on its place and not just near
        // it.
        EXPECT_EQ(Places(*view), places) << count;
        // The mask takes the closing tap, so it has to be released once the last prize has landed.
        EXPECT_TRUE(view->mask->IsInteractable()) << count;
        Tap(view->mask->Object());
        RunFrames(30);
        EXPECT_FALSE(manager.IsHasUI<LuckyLotteryPanelScreen>()) << count;
    }
}

TEST_F(ChestScreensTest, PrizeLabelsShowThousandsWithK) {
    const Ref<LuckyLotteryPanelCtrl> view = OpenPrizes(2);
    for (const auto& prize : view->LotteryParent->Children())
        for (const Ref<Image>& picture : prize->GetComponentsInChildren<Image>())
            EXPECT_TRUE(manager.uiCamera().Sees(picture->Object().layer)) << "each prize is drawn with the screen";
    EXPECT_EQ(view->LotteryParent->Child(0)->GetComponent<DayBoxItem>()->Txt_Count->text, "0.01元");
    // Thousands are cut and not rounded: 1500 coins read 1K, not 2K.
    EXPECT_EQ(view->LotteryParent->Child(1)->GetComponent<DayBoxItem>()->Txt_Count->text, "+1K金币");
}

TEST_F(ChestScreensTest, AFailedDrawShowsNoPrizes) {
    const Ref<DailyTreasureChestPanelCtrl> page = OpenChest();
    // Three draws use up the normal chests that a fresh player has.
    for (int draw = 0; draw < 3; ++draw) {
        Tap(page->normalBoxDraw_btn->Object());
        Settle();
        manager.CloseUI<LuckyLotteryPanelScreen>();
    }
    // The page still reads three chests left until it asks again; the backend refuses a fourth.
    manager.GetUI<DailyTreasureChestPanelScreen>()->netDataContro.screenData.remainNorboxNum = 1;
    // The page now believes that one chest is left, so the tap goes through and the refusal has to
    // come from the backend.
    Tap(page->normalBoxDraw_btn->Object());
    Settle();
    log.TakeErrors("");
    EXPECT_FALSE(manager.IsHasUI<LuckyLotteryPanelScreen>());
}

TEST_F(ChestScreensTest, TheCoinsShowInYuanAndTheLimitOffersTheWithdrawal) {
    const Ref<DailyTreasureChestPanelCtrl> page = OpenChest();
    // A reference to the page's own data, so the changes below are also what a tap on the
    // withdrawal button sees.
    auto& data = manager.GetUI<DailyTreasureChestPanelScreen>()->netDataContro.screenData;
    data = {.coinNum = 5, .coinSum = 20, .changeRate = 1};
    manager.GetUI<DailyTreasureChestPanelScreen>()->ShowState(data);
    EXPECT_EQ(page->remainMoneySum->text, "5.000");
    EXPECT_EQ(page->maxMoneySum->text, "满20元即可提现");
    // At a rate of 1 the 5 coins are 5 yuan out of 20, a quarter of the bar.
    EXPECT_EQ(page->slider->Value(), 0.25f);
    Tap(page->immediateWithDraw_btn->Object());
    EXPECT_THAT(ToastTexts(), testing::ElementsAre("用户余额不满20元"));
    data.coinNum = 30;
    manager.GetUI<DailyTreasureChestPanelScreen>()->ShowState(data);
    // 30 of 20 would be 1.5, and the bar is held at its end.
    EXPECT_EQ(page->slider->Value(), 1);
    Tap(page->immediateWithDraw_btn->Object());
    EXPECT_EQ(log.Count("Start WithDraw"), 1);
}

TEST_F(ChestScreensTest, AScaleOfZeroShowsZeroAndOffersNoWithdrawal) {
    const Ref<DailyTreasureChestPanelCtrl> page = OpenChest();
    auto& data = manager.GetUI<DailyTreasureChestPanelScreen>()->netDataContro.screenData;
    // The rate is the divisor that turns coins into yuan, so 0 must not reach the division.
    data.changeRate = 0;
    manager.GetUI<DailyTreasureChestPanelScreen>()->ShowState(data);
    EXPECT_EQ(page->remainMoneySum->text, "0.000");
    EXPECT_EQ(page->maxMoneySum->text, "满0元即可提现");
    EXPECT_EQ(page->slider->Value(), 0);
    // A balance of 0 against a limit of 0 would pass a plain comparison, yet the tap has to be
    // answered with the refusal.
    Tap(page->immediateWithDraw_btn->Object());
    EXPECT_THAT(ToastTexts(), testing::ElementsAre("用户余额不满0元"));
    EXPECT_EQ(log.Count("Start WithDraw"), 0);
}

TEST_F(ChestScreensTest, TheFingerOnTheAdvancedChestLeavesItsDrawsLeftAndTheNotesToRead) {
    const Ref<DailyTreasureChestPanelCtrl> page = OpenChest();
    // Asserted first, because a hidden finger would make the checks for overlap pointless.
    ASSERT_TRUE(page->fingerGo->ActiveInHierarchy());
    const Rect finger = Covered(*page->fingerGo);
    // The finger has to touch its button, otherwise moving it far away would satisfy the checks
    // below.
    EXPECT_TRUE(Overlap(finger, Covered(page->higherBoxDraw_btn->Object()))) << "the finger points at the button";
    EXPECT_EQ(page->box_HigherRemainNum[1]->text, "今日仅剩2次");
    for (const Ref<Text>& text : {page->box_HigherRemainNum[1], page->notice_txt})
        EXPECT_FALSE(Overlap(finger, Covered(text->Object()))) << text->text;
}
