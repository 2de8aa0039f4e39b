/*
 * Watches the ticker strip at work: it spawns items under two lane anchors on a timer, fills them
 * with random names, avatars and amounts, and removes them at the end of their life. The fixture
 * opens the strip and counts items by looking at the anchors' children. Since the contents are
 * drawn at random, the tests check membership in the allowed sets over several rounds, or set
 * fixed texts first.
 */
#include "game/screens/ticker/BullectCommentPanel.h"

#include "framework/ui/GameUIManager.h"
#include "game/core/EventManagerEx.h"
#include "game/screens/features/UIFurnctionsModuleScreen.h"
#include "tests/framework/ui/ScreenTest.h"

#include <algorithm>
#include <regex>

namespace {

class BullectCommentPanelTest : public ScreenTest<> {
protected:
    void SetUp() override {
        manager.OpenUI<BullectCommentPanel>();
        RunFrames(2);
        ticker = manager.GetUI<BullectCommentPanel>();
        ASSERT_TRUE(ticker);
        view = ticker->View<BullectCommentPanelCtrl>();
    }

    // Collects the lane's items as they are now and skips children without a Bullet. The list is a
    // snapshot, so ask again after running frames: items come and go.
    std::vector<Ref<Bullet>> Items(int lane) const {
        std::vector<Ref<Bullet>> items;
        const SceneObject& anchor = *view->creatPoint1[static_cast<size_t>(lane)];
        for (int i = 0; i < anchor.ChildCount(); ++i)
            if (const Ref<Bullet> item = anchor.Child(i)->GetComponent<Bullet>())
                items.push_back(item);
        return items;
    }

    /// The lowest and the highest height that the object covers on the canvas.
    static std::pair<float, float> Heights(const SceneObject& object) {
        const auto corners = object.transform.WorldCorners();
        // Given a braced list, std::minmax returns values and not references, so the results
        // outlive the temporary list. All four corners are compared, which also holds for a
        // rotated object.
        const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        return {low, high};
    }

    std::shared_ptr<BullectCommentPanel> ticker;
    Ref<BullectCommentPanelCtrl> view;
};

TEST_F(BullectCommentPanelTest, EachLaneGetsAnItemEveryFifteenSecondsThatLivesTwenty) {
    EXPECT_EQ(Items(0).size(), 1u);
    EXPECT_EQ(Items(1).size(), 1u);
    // The first item appears at once and the second at 15 seconds, when both are alive. Six
    // seconds later, at 21, the first has passed its 20 seconds and only the second is left.
    RunFrames(60 * 15);
    EXPECT_EQ(Items(0).size(), 2u);
    RunFrames(60 * 6);
    EXPECT_EQ(Items(0).size(), 1u);
    EXPECT_EQ(Items(1).size(), 1u);
}

TEST_F(BullectCommentPanelTest, AnItemShowsAMaskedNameAnAvatarAndAnAmount) {
    const std::vector<std::string>& pool = ticker->Pool();
    EXPECT_EQ(pool.size(), 101u);
    const std::regex amount("(0\\.3|0\\.5|888)元");
    // Each round waits for a new spawn, so four rounds look at several random draws.
    for (int round = 0; round < 4; ++round) {
        for (const Ref<Bullet>& item : Items(0)) {
            const std::string& name = item->Txt_Icon->text;
            const size_t stars = name.find("***");
            ASSERT_NE(stars, std::string::npos) << name;
            // The name is one pool entry, three stars and another pool entry. Whole strings are
            // compared, because a Chinese character takes several bytes.
            EXPECT_NE(std::find(pool.begin(), pool.end(), name.substr(0, stars)), pool.end()) << name;
            EXPECT_NE(std::find(pool.begin(), pool.end(), name.substr(stars + 3)), pool.end()) << name;
            EXPECT_TRUE(std::regex_match(item->Txt_Moneny->text, amount)) << item->Txt_Moneny->text;
            ASSERT_TRUE(item->Icon->sprite);
        }
        RunFrames(60 * 15);
    }
}

TEST_F(BullectCommentPanelTest, AnItemsColumnsHoldTheirTextsSideBySide) {
    const Ref<Bullet> item = Items(0).front();
    // Fixed texts replace the random draw, so the widths are the same on every run.
    item->SetTxt("王", "W", "Frame 100", 888);
    const SceneObject& back = item->Object();
    std::vector<Ref<Text>> columns{item->Txt_Icon, back.Find("caption")->GetComponent<Text>(), item->Txt_Moneny};
    const Transform& icon = item->Icon->Object().transform;
    // A box reaches half its width to either side of its position. The right edge found here moves
    // on with each column, and the next column must start at or beyond it.
    float right = icon.LocalPosition().x + icon.Size().x / 2;
    EXPECT_GE(icon.LocalPosition().x - icon.Size().x / 2, -back.transform.Size().x / 2);
    for (const Ref<Text>& text : columns) {
        const Transform& box = text->Object().transform;
        EXPECT_LE(text->PreferredWidth(), box.Size().x) << text->text;
        EXPECT_GE(box.LocalPosition().x - box.Size().x / 2, right) << text->text << " overlaps the column before it";
        right = box.LocalPosition().x + box.Size().x / 2;
    }
    EXPECT_LE(right, back.transform.Size().x / 2);
}

TEST_F(BullectCommentPanelTest, TheSwitchHidesTheStripWhileSpawningGoesOn) {
    EventManagerEx::OnBullectCommentSwich.BroadcastMessage(false);
    EXPECT_FALSE(view->pre->ActiveSelf());
    RunFrames(60 * 15);
    // Two items at 15 seconds is the same count as with the strip shown, so hiding must not stop
    // the timer.
    EXPECT_EQ(Items(1).size(), 2u);
    EventManagerEx::OnBullectCommentSwich.BroadcastMessage(true);
    EXPECT_TRUE(view->pre->ActiveSelf());
}

TEST_F(BullectCommentPanelTest, EveryAvatarAnItemMayDrawExists) {
    // A missing picture would otherwise show only when chance draws its number.
    for (int i = 1; i <= 100; ++i)
        EXPECT_TRUE(Assets::Get().Load<Sprite>("Art/Icon/Frame " + std::to_string(i) + ".png")) << i;
}

TEST(BullectCommentCharactersTest, SplitsTextIntoWholeCharacters) {
    // In UTF-8 both Chinese characters take three bytes, so the 7 bytes must give three strings
    // and not seven.
    EXPECT_THAT(BullectCommentPanel::Characters("王a李"), testing::ElementsAre("王", "a", "李"));
}

} // namespace

TEST_F(BullectCommentPanelTest, TheLanesRunClearOfTheFeatureEntriesProgressBar) {
    manager.OpenUI<UIFurnctionsModuleScreen>();
    RunFrames(2);
    const auto entries = manager.GetUI<UIFurnctionsModuleScreen>();
    ASSERT_TRUE(entries);
    const Ref<SceneObject> bar = entries->View<UIFurnctionsModuleCtrl>()->Object().FindDescendant("Slider");
    ASSERT_TRUE(bar);
    const auto [barLow, barHigh] = Heights(*bar);
    for (int lane = 0; lane < 2; ++lane)
        for (const Ref<Bullet>& item : Items(lane)) {
            const auto [low, high] = Heights(item->Object());
            // Touching edges count as clear: with a bar from 100 to 120, a lane may end at 100 but
            // not at 101.
            EXPECT_TRUE(high <= barLow || low >= barHigh)
                << "lane " << lane << " spans " << low << " to " << high << ", the bar " << barLow << " to " << barHigh;
        }
}
