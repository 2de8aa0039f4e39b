#include "engine/storage/Preferences.h"
#include "game/core/GameDataManager.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "tests/journeys/JourneyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

/// A fresh player walked through the tutorial by taps on its fingers and targets.
class TutorialJourneyTest : public JourneyTest {
protected:
    /// Noon UTC on 15 January 2030, on a stepped clock: the walk is long, and a busy machine must only make it
    /// slower, never different.
    TutorialJourneyTest() { steppedFrom = 1894708800; }

    /// The rectangle of that object in pixels, {x, y, width, height} from the top left; zeros when it has none.
    std::array<double, 4> RectOf(const std::string& name) {
        const std::optional<Json> object = Find(name);
        const Json* rect = object ? object->Find("rect") : nullptr;
        if (!rect)
            return {};
        const Json::Array& values = rect->AsArray();
        return {values[0].AsDouble(), values[1].AsDouble(), values[2].AsDouble(), values[3].AsDouble()};
    }

    /// Whether the two rectangles, {x, y, width, height} in pixels, share any area.
    static bool Overlap(const std::array<double, 4>& one, const std::array<double, 4>& other) {
        return one[0] < other[0] + other[2] && other[0] < one[0] + one[2] && one[1] < other[1] + other[3] &&
               other[1] < one[1] + one[3];
    }

    /// The shown texts of the other screens that lie partly under that object of the guide.
    std::vector<std::string> TextsUnder(const std::string& name) {
        const std::array<double, 4> over = RectOf(name);
        std::vector<std::string> under;
        const Json dump = Run("dump");
        for (const Json& object : dump.Find("objects")->AsArray()) {
            const std::string& path = object.Find("path")->AsString();
            const Json* text = object.Find("text");
            const Json* rect = object.Find("rect");
            if (!text || text->AsString().empty() || !rect || path.find("/GuidePanel/") != std::string::npos)
                continue;
            const Json::Array& r = rect->AsArray();
            if (Overlap(over, {r[0].AsDouble(), r[1].AsDouble(), r[2].AsDouble(), r[3].AsDouble()}))
                under.push_back(path);
        }
        return under;
    }

    /// Taps the guide's catcher, which lies over the step's target.
    void TapTarget() {
        Run("wait 0.6");
        ASSERT_TRUE(CanTap("GuidePanel/obj_event")) << "the step lays its catcher over the target";
        TapCentreOf("GuidePanel/obj_event");
        Run("wait 1.5");
    }

    /// Answers the pop-up that a level's end or start has opened, if any: takes its reward, or closes the offer
    /// that follows a level start with no step due.
    void AnswerPopup(const std::set<std::string>& open) {
        if (open.contains("AcquirePanel") && CanTap("ShowGet_btn"))
            Run("tap ShowGet_btn");
        else if (open.contains("RedPacketPanel") && CanTap("obj_Server/Lottery_btn"))
            Run("tap obj_Server/Lottery_btn");
        else if (open.contains("RedPacketPanel") && CanTap("btn_NormalClame"))
            Run("tap btn_NormalClame");
        else if (open.contains("SurprisedRedPanel") && CanTap("SurprisedRedPanel/Exit_btn"))
            Run("tap SurprisedRedPanel/Exit_btn");
        else if (open.contains("LotteryPanel") && CanTap("LotteryPanel/Exit_btn"))
            Run("tap LotteryPanel/Exit_btn");
    }

    /// Takes the rewards that follow a level until the next board is dealt with no pop-up over it.
    void TakeRewards() {
        static const std::vector<std::string> popups{"AcquirePanel", "RedPacketPanel", "SurprisedRedPanel",
                                                     "LotteryPanel"};
        for (int waited = 0; waited < 30; ++waited) {
            const std::set<std::string> open = Screens();
            const bool isCovered =
                std::ranges::any_of(popups, [&open](const std::string& name) { return open.contains(name); });
            if (!isCovered && Tiles().size() == 64)
                return;
            AnswerPopup(open);
            Run("wait 1");
        }
        std::string open;
        for (const std::string& screen : Screens())
            open += " " + screen;
        ADD_FAILURE() << "the level's rewards did not end in a new board; open:" << open << "; tiles "
                      << Tiles().size();
    }

    /// Answers pop-ups, a second at a time, until one of the screens is open; false when none opens.
    bool WaitForScreen(const std::vector<std::string>& screens, int seconds = 20) {
        for (int waited = 0; waited < seconds; ++waited) {
            const std::set<std::string> open = Screens();
            if (std::ranges::any_of(screens, [&open](const std::string& name) { return open.contains(name); }))
                return true;
            AnswerPopup(open);
            Run("wait 1");
        }
        return false;
    }

    static bool Done(int step) { return GuideAndFunctionManger::IsStepDone(step); }

    /// Plays from an empty data folder through the steps up to the daily chest, relaunching at each step when
    /// asked.
    void WalkToTheChest(bool killAtEachStep);

    /// From the opened chest through levels 3 to 5 to the guided withdrawal's transfer notice; relaunching at
    /// each step when asked.
    void WalkToTheNotice(bool killAtEachStep);

    /// Claims the notice's withdrawal through the WeChat login, and checks that the backend pays it once.
    void ClaimTheWithdrawal(bool killAtEachStep);

    /// Relaunches the game and waits for a playable board.
    void RelaunchToABoard() {
        Relaunch();
        ASSERT_EQ(WaitForBoard(60).size(), 64) << "the game is playable again";
        Run("wait 1.5");
    }
};

} // namespace

void TutorialJourneyTest::WalkToTheChest(bool killAtEachStep) {
    // Killing the game leaves what it saved; the step that was running starts again at the next level start.
    const auto checkpoint = [this, killAtEachStep] {
        if (!killAtEachStep)
            return;
        Relaunch();
        ASSERT_EQ(WaitForBoard(60).size(), 64) << "the game is playable again";
        Run("wait 1.5");
    };
    Launch();
    ASSERT_EQ(WaitForBoard(60).size(), 64);
    Run("wait 1");

    // The introduction, then the first clear on the guide's copies of the largest group.
    ASSERT_TRUE(IsOpen("GuideEmigratedPanel"));
    ASSERT_TRUE(IsShown("GuidePanel/btn_Skip"));
    EXPECT_THAT(TextsUnder("GuidePanel/btn_Skip"), testing::IsEmpty()) << "the skip button covers nothing";
    checkpoint();
    ASSERT_TRUE(IsOpen("GuideEmigratedPanel"));
    Run("tap WithDraw_btn");
    Run("wait 1.5");
    EXPECT_TRUE(Done(101));
    ASSERT_TRUE(CanTap("obj_Parent/CubeItem")) << "the clear step shows copies of the group";
    const auto tip = RectOf("GuidePanel/obj_GuideTips");
    const auto strip = RectOf("MainPanel/scoreStrip");
    EXPECT_GT(tip[3], 0);
    EXPECT_LE(tip[1] + tip[3], strip[1]) << "the clear step's tip lies above the level row";
    // A tile of the hint group may be pulsing; the smallest stands at rest.
    const std::vector<Tile> tiles = Tiles();
    const float tileSize = std::ranges::min_element(tiles, {}, &Tile::size)->size;
    EXPECT_NEAR(RectOf("obj_Parent/CubeItem/icon")[2], tileSize, 3) << "a copy covers its tile";
    checkpoint();
    ASSERT_TRUE(CanTap("obj_Parent/CubeItem"));
    TapCentreOf("obj_Parent/CubeItem");
    Run("wait 1.5");
    EXPECT_TRUE(Done(102));

    // The level's goal: a tap anywhere on the mask.
    checkpoint();
    ASSERT_TRUE(CanTap("GuidePanel/obj_GuideMask"));
    const auto goalTip = RectOf("GuidePanel/obj_GuideTips");
    EXPECT_NEAR(goalTip[0] + goalTip[2] / 2, 375, 2) << "the goal's tip is centred";
    TapAt(375, 1200);
    Run("wait 1");
    EXPECT_TRUE(Done(103));

    // The level's red packet is claimed through the finger's button without an ad. A kill here passes the
    // level over, and the step with it.
    EXPECT_FALSE(ClearBoard().empty());
    Run("wait 2");
    ASSERT_TRUE(IsOpen("RedPacketPanel"));
    ASSERT_TRUE(CentreOf("GuidePanel/GuideTips"));
    checkpoint();
    if (!killAtEachStep) {
        Run("tap Lottery_btn");
        Run("wait 2");
        EXPECT_TRUE(Done(201));
    }
    TakeRewards();

    // Level 2: the board's red bag sits under the hub's highlight, and its panel pays without an ad.
    Run("wait 1.5");
    checkpoint();
    const auto bag = CentreOf("CubeClearControl/costoms");
    const auto hole = CentreOf("MainPanel/obj_CostRed");
    ASSERT_TRUE(bag && hole);
    EXPECT_NEAR(bag->first, hole->first, 20);
    EXPECT_NEAR(bag->second, hole->second, 20);
    TapTarget();
    ASSERT_TRUE(IsOpen("CostomsRedPanel"));
    TapTarget();
    Run("wait 1");
    EXPECT_TRUE(Done(301));
    TakeRewards();

    // Level 3: the chest step opens the daily chest and its advanced chest for free.
    EXPECT_FALSE(ClearBoard().empty());
    Run("wait 2");
    TakeRewards();
    Run("wait 1");
    checkpoint();
    TapTarget();
    ASSERT_TRUE(IsOpen("DailyTreasureChestPanel"));
    Run("wait 0.6");
    EXPECT_TRUE(Overlap(RectOf("GuidePanel/GuideTips"), RectOf("higherBoxDraw_btn"))) << "the finger is on the chest";
    for (const char* text : {"higherTimes", "notice_txt"})
        EXPECT_FALSE(Overlap(RectOf("GuidePanel/GuideTips"), RectOf(text))) << "the finger covers " << text;
    TapTarget();
    Run("wait 2");
    EXPECT_TRUE(Done(401));
    EXPECT_TRUE(IsOpen("LuckyLotteryPanel"));
}

void TutorialJourneyTest::WalkToTheNotice(bool killAtEachStep) {
    const auto relaunch = [this] { RelaunchToABoard(); };
    // The chest was paid when it was drawn; a kill while its prizes show leaves the level to play.
    if (killAtEachStep) {
        relaunch();
    } else {
        Run("wait 3");
        ASSERT_TRUE(CanTap("LuckyLotteryPanel/mask")) << "the prizes are shown and a tap closes the chest's opening";
        Run("tap LuckyLotteryPanel/mask");
        Run("wait 1.5");
        EXPECT_FALSE(IsOpen("LuckyLotteryPanel"));
        Run("tap closePanel_btn");
        Run("wait 1.5");
        EXPECT_FALSE(IsOpen("DailyTreasureChestPanel"));
    }

    for (int level = 3; level <= 5; ++level) {
        ASSERT_EQ(WaitForBoard(30).size(), 64) << "level " << level;
        TakeRewards(); // a level start with no step due may open an offer
        EXPECT_FALSE(ClearBoard().empty());
        Run("wait 2");
        if (level < 5)
            TakeRewards();
    }
    // After the fifth level the withdrawal teaser plays, then the transfer notice opens. A kill during the teaser
    // leaves the step to start again at the next level start.
    ASSERT_TRUE(WaitForScreen({"GuideWithdrawPanel"})) << "the teaser of the first withdrawal";
    EXPECT_FALSE(Done(501));
    if (killAtEachStep) {
        relaunch();
        ASSERT_TRUE(WaitForScreen({"GuideWithdrawPanel", "WeChatDrawTipsPanel"})) << "the step starts again";
    }
    ASSERT_TRUE(WaitForScreen({"WeChatDrawTipsPanel"}));
    EXPECT_TRUE(Done(501));
    // The notice finished the step on opening; a kill before its claim leaves the guided withdrawal owed, and
    // the notice opens again.
    if (killAtEachStep) {
        relaunch();
        ASSERT_TRUE(WaitForScreen({"WeChatDrawTipsPanel"})) << "the owed withdrawal's notice opens again";
    }
}

void TutorialJourneyTest::ClaimTheWithdrawal(bool killAtEachStep) {
    const auto relaunch = [this] { RelaunchToABoard(); };
    // The teaser lies over the notice until its closing animation has run.
    ASSERT_TRUE(WaitUntilTappable("btn_WechatLogin"));
    Run("tap WeChatDrawTipsPanel/toggle");
    Run("tap WeChatDrawTipsPanel/btn_WechatLogin");
    ASSERT_TRUE(WaitUntilTappable("btn_SandboxConfirm")) << "the WeChat login asks for its confirmation";
    Run("tap btn_SandboxConfirm");
    EXPECT_TRUE(WaitFor([this] { return !IsOpen("WeChatDrawTipsPanel"); })) << "the claim closes the notice";
    EXPECT_TRUE(WaitFor([this] {
        return !Game().Sandbox()->Withdrawals(GameDataManager::Instance().Userdata.uid).empty();
    })) << "the withdrawal reaches the backend";

    const auto expectOnePaidWithdrawal = [this] {
        const int uid = GameDataManager::Instance().Userdata.uid;
        const std::vector<SandboxWithdrawal> paid = Game().Sandbox()->Withdrawals(uid);
        ASSERT_EQ(paid.size(), 1u) << "the guided withdrawal stands in the backend's records";
        EXPECT_EQ(paid[0].type, "read_packet");
        EXPECT_EQ(paid[0].paid, 300);
    };
    expectOnePaidWithdrawal();
    EXPECT_FALSE(GameDataManager::Instance().functionStage.bGuideDraw);
    // After the tutorial a restart plays on, with more than the tier's 0.3 yuan left, and neither offers nor
    // sends anything more as the guided withdrawal.
    if (killAtEachStep) {
        relaunch();
        EXPECT_FALSE(IsOpen("GuideWithdrawPanel"));
        EXPECT_FALSE(ClearBoard().empty());
        Run("wait 3");
        EXPECT_GE(GameDataManager::Instance().Userdata.reward, 0.3);
        EXPECT_FALSE(GameDataManager::Instance().functionStage.bGuideDraw);
        EXPECT_FALSE(IsOpen("WeChatDrawTipsPanel"));
        expectOnePaidWithdrawal();
    }
}

TEST_F(TutorialJourneyTest, AFreshPlayerIsWalkedThroughEveryStepByTaps) {
    WalkToTheChest(false);
    WalkToTheNotice(false);
    Run("quit");
}

TEST_F(TutorialJourneyTest, AGameKilledAtEachStepStartsAgainPlayableAndTheTutorialCarriesOn) {
    WalkToTheChest(true);
    WalkToTheNotice(true);
    ClaimTheWithdrawal(true);
    Run("quit");
}

TEST_F(TutorialJourneyTest, TheNoticesClaimPaysTheGuidedWithdrawalOnce) {
    WalkToTheChest(false);
    WalkToTheNotice(false);
    ClaimTheWithdrawal(true);
    Run("quit");
}
