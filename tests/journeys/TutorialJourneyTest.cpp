#include "engine/storage/Preferences.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "tests/journeys/JourneyFixture.h"

#include <set>

namespace {

/// A fresh player walked through the tutorial by taps on its fingers and targets.
class TutorialJourneyTest : public JourneyTest {
protected:
    /// The screens open now, by their template names.
    std::set<std::string> Screens() {
        std::set<std::string> names;
        const std::string prefix = "GameUIManager/UICanvas/Screens/";
        const Json dump = Run("dump");
        for (const Json& object : dump.Find("objects")->AsArray()) {
            const std::string& path = object.Find("path")->AsString();
            if (path.starts_with(prefix))
                names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
        }
        return names;
    }

    bool IsOpen(const std::string& screen) { return Screens().contains(screen); }

    /// Taps the guide's catcher, which lies over the step's target.
    void TapTarget() {
        Run("wait 0.6");
        ASSERT_TRUE(CanTap("GuidePanel/obj_event")) << "the step lays its catcher over the target";
        TapCentreOf("GuidePanel/obj_event");
        Run("wait 1.5");
    }

    /// Takes the rewards that follow a level until the next board is dealt.
    void TakeRewards() {
        for (int waited = 0; waited < 30; ++waited) {
            if (IsOpen("AcquirePanel") && CanTap("ShowGet_btn"))
                Run("tap ShowGet_btn");
            else if (IsOpen("RedPacketPanel") && CanTap("Lottery_btn"))
                Run("tap Lottery_btn");
            else if (IsOpen("RedPacketPanel") && CanTap("btn_NormalClame"))
                Run("tap btn_NormalClame");
            else if (Tiles().size() == 64 && !IsOpen("AcquirePanel") && !IsOpen("RedPacketPanel"))
                return;
            Run("wait 1");
        }
        ADD_FAILURE() << "the level's rewards did not end in a new board";
    }

    static bool Done(int step) { return GuideAndFunctionManger::IsStepDone(step); }

    /// Plays from an empty data folder through the steps up to the daily chest, relaunching at each step when
    /// asked.
    void WalkToTheChest(bool killAtEachStep);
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
    checkpoint();
    ASSERT_TRUE(IsOpen("GuideEmigratedPanel"));
    Run("tap WithDraw_btn");
    Run("wait 1.5");
    EXPECT_TRUE(Done(101));
    ASSERT_TRUE(CanTap("obj_Parent/CubeItem")) << "the clear step shows copies of the group";
    checkpoint();
    ASSERT_TRUE(CanTap("obj_Parent/CubeItem"));
    TapCentreOf("obj_Parent/CubeItem");
    Run("wait 1.5");
    EXPECT_TRUE(Done(102));

    // The level's goal: a tap anywhere on the mask.
    checkpoint();
    ASSERT_TRUE(CanTap("GuidePanel/obj_GuideMask"));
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
    TapTarget();
    Run("wait 2");
    EXPECT_TRUE(Done(401));
    EXPECT_TRUE(IsOpen("LuckyLotteryPanel"));
}

TEST_F(TutorialJourneyTest, AFreshPlayerIsWalkedThroughEveryStepByTaps) {
    WalkToTheChest(false);
    Run("quit");
}

TEST_F(TutorialJourneyTest, AGameKilledAtEachStepStartsAgainPlayableAndTheTutorialCarriesOn) {
    WalkToTheChest(true);
    Run("quit");
}
