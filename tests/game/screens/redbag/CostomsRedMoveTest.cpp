/*
 * Covers the wandering red bag and the panel that claims its cash. The bag is armed by an event,
 * stays hidden for ten seconds, then appears and moves between its places in a chain of timed
 * steps, and arming it again has to replace that chain. The panel's claim goes from a rewarded ad
 * to a POST and, once granted, to a reward pop-up and a refresh of the user data. Appearances are
 * counted through SDK events and claims through the requests the backend received.
 */
#include "game/screens/redbag/CostomsRedMove.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/EventManager.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/redbag/CostomsRedPanelScreen.h"
#include "game/screens/reward/AcquirePanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/AdPlacements.h"
#include "tests/game/bridge/FakeAdService.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ClaimBackend.h"

#include <algorithm>

namespace {

const std::string claimPath = NetToolConst::GETCOSTRED;

class CostomsRedMoveTest : public ClaimBackend, public ScreenTest<> {
protected:
    CostomsRedMoveTest() : ClaimBackend({{claimPath, R"({"status":200,"data":{"user_money":0.3,"gold_ingot":0}})"}}) {
        Connect();
        UseRewardedPlacement(102);
        FunctionrData features;
        features.data.FunctionConfig.push_back({107, "", 1, 0, "", 0, 0});
        FunctionOpenControl::Instance().SetFunctionData(features);
        bag = SceneObject::Create("bag")->AddComponent<CostomsRedMove>();
        // The places are filled in before InitPos is called, so that the bag starts with a list to
        // work from.
        bag->MovePos = {Vec2(-1, 1), Vec2(1, 1), Vec2(0, -1)};
        bag->InitPos();
    }

    long Count(const std::string& request) {
        const std::vector<std::string> all = Requests();
        return std::count(all.begin(), all.end(), request);
    }

    long Shown() const {
        const std::vector<FakeSdk::Event> events = sdk->Events();
        return std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "redpack_show"; });
    }

    Vec3 Place() const { return bag->Object().transform.LocalPosition(); }

    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::shared_ptr<FakeAdService> ads = FakeAdService::Attach();
    Ref<CostomsRedMove> bag;
};

} // namespace

TEST_F(CostomsRedMoveTest, ArmingAgainEndsTheEarlierChainOfMoves) {
    Game::EventManager::OnCostomsRed.BroadcastMessage();
    // Just short of the ten seconds, so a bag that shows too early is caught; the next second then
    // takes it past the limit.
    engine.RunFor(9.9);
    EXPECT_EQ(bag->Object().transform.LocalScale(), Vec3(0)) << "hidden for ten seconds";
    engine.RunFor(1);
    EXPECT_EQ(Shown(), 1);
    engine.RunFor(3);

    // The next level arms it again while it wanders: the old chain stops where it is.
    Game::EventManager::OnCostomsRed.BroadcastMessage();
    const Vec3 stopped = Place();
    engine.RunFor(9.9);
    EXPECT_EQ(Place(), stopped) << "no move of the earlier chain";
    // This goes well past the second wait. A total of two appearances means one for each arming,
    // with none added by the replaced chain.
    engine.RunFor(30);
    EXPECT_EQ(Shown(), 2);

    // One chain alone: a move of 2 s and a rest of 2 or 3 s, so at most six moves start in 20 s.
    int moves = 0;
    int point = bag->aLastPos;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames(1);
        // The index changes when a new move is chosen, so comparing it frame by frame counts the
        // moves.
        moves += bag->aLastPos != point;
        point = bag->aLastPos;
    }
    // The longest cycle is 2 s of moving and 3 s of rest, which fits 20 / 5 = 4 times, so three
    // leaves one to spare. A second chain running alongside would push the count over the upper
    // bound.
    EXPECT_GE(moves, 3);
    EXPECT_LE(moves, 6);
}

TEST_F(CostomsRedMoveTest, AClaimAnsweredAfterThePanelClosedStillPaysAndRefreshes) {
    manager.OpenUI<CostomsRedPanelScreen>(std::make_shared<CostomsRedParam>(0.3));
    RunFrames(5);
    const auto panel = manager.GetUI<CostomsRedPanelScreen>();
    ASSERT_TRUE(panel);
    const Ref<CostomsRedPanelCtrl> view = panel->View<CostomsRedPanelCtrl>();
    EXPECT_FALSE(view->Exit_btn->Object().ActiveSelf());

    Tap(view->Open_btn);
    // The exit button starts out hidden, so the test waits about three seconds before tapping it.
    engine.RunFor(3.1);
    Tap(view->Exit_btn);
    RunFrames(5);
    EXPECT_FALSE(manager.GetUI<CostomsRedPanelScreen>());

    // The ad's reward arrives when the panel is gone, so the claim, the pop-up and the refresh
    // must not depend on the panel still being open.
    ads->VerifyLastReward();
    RunFrames(30);
    EXPECT_EQ(Count("POST " + claimPath), 1);
    const auto popUp = manager.GetUI<AcquirePanelScreen>();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->View<AcquirePanelCtrl>()->Red_txt->text, "+0.3");
    EXPECT_EQ(Count("POST " + NetToolConst::GET_USERDATA), 1);
}

TEST_F(CostomsRedMoveTest, ARefusedClaimLeavesThePanelOpenAndShowsNoReward) {
    Answer(claimPath, R"({"status":500})");
    manager.OpenUI<CostomsRedPanelScreen>(std::make_shared<CostomsRedParam>(0.3));
    RunFrames(5);
    Tap(manager.GetUI<CostomsRedPanelScreen>()->View<CostomsRedPanelCtrl>()->Click_btn);
    // The ad needs a few frames to be requested before its reward can be reported.
    RunFrames(4);
    ads->VerifyLastReward();
    RunFrames(30);
    EXPECT_EQ(Count("POST " + claimPath), 1);
    EXPECT_TRUE(manager.GetUI<CostomsRedPanelScreen>());
    EXPECT_FALSE(manager.GetUI<AcquirePanelScreen>());
}
