/*
 * Checks how granted rewards are presented and when a claim counts. A grant opens the pop-up, and
 * a tap on its button sends red icons to the currency bar, either directly or after a tip of about
 * a second. Whether gold is open decides if the gold amount is visible and, together with the
 * sound setting, if its sound plays. The surprise packet puts a rewarded ad and a backend reply in
 * front of that pop-up, and the task reward pop-up is checked for the event it reports. The gold
 * feature and the preferences are shared state, so tests that depend on them set them before the
 * grant.
 */
#include "game/screens/reward/AcquirePanelScreen.h"

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/currency/CurrencyPanelCtrl.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/reward/RedpackRewardPanelScreen.h"
#include "game/screens/reward/SurprisedRedPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/AdPlacements.h"
#include "tests/game/bridge/FakeAdService.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ClaimBackend.h"
#include "tests/support/SoundLog.h"

#include <algorithm>

namespace {

const std::string claimPath = NetToolConst::LUCK_PACKET;
const std::string refresh = "POST " + NetToolConst::GET_USERDATA;

class AcquirePanelScreenTest : public ClaimBackend, public ScreenTest<> {
protected:
    AcquirePanelScreenTest() : ClaimBackend({{claimPath, R"({"status":200,"data":{"reward":0.8,"golden":0}})"}}) {
        Connect();
        UseRewardedPlacement(113);
        GameDataManager::Instance().Userdata.nSurprisedreward = 0.8;
        // Gold starts closed for each test, since the feature table outlives a single test; a test
        // that needs gold opens it itself.
        SetGoldOpen(false);
        manager.OpenUI<CurrencyPanelScreen>();
        RunFrames(5);
        // The bar is opened first and kept, because the flying icons are looked for among its
        // children.
        bar = manager.GetUI<CurrencyPanelScreen>()->View<CurrencyPanelCtrl>();
    }

    /// Opens or closes the gold feature. The configuration's first row of a feature stays for the process, so the
    /// row is written in place rather than delivered again.
    static void SetGoldOpen(bool open) {
        FunctionOpenControl::Instance().FunctionrParamDic[106] = {.function_id = 106, .is_unlock = open ? 1 : 0};
    }

    // Null stands for a closed pop-up, so tests can check its absence with the same call.
    Ref<AcquirePanelCtrl> PopUp() {
        const auto screen = manager.GetUI<AcquirePanelScreen>();
        return screen ? screen->View<AcquirePanelCtrl>() : nullptr;
    }

    int FlyingRed() const {
        int count = 0;
        for (const auto& child : bar->Object().Children())
            count += child->name == "img_Red" && child->ActiveSelf();
        return count;
    }

    long Count(const std::string& request) {
        const std::vector<std::string> all = Requests();
        return std::count(all.begin(), all.end(), request);
    }

    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::shared_ptr<FakeAdService> ads = FakeAdService::Attach();
    Ref<CurrencyPanelCtrl> bar;
};

} // namespace

TEST_F(AcquirePanelScreenTest, ACashGrantClosesTheGameGroupAndItsClaimFliesTheIconsAndRefreshes) {
    manager.OpenUI<SurprisedRedPanelScreen>();
    RunFrames(5);
    // With 2 as the first value the icons fly straight after the tap; the grants made with 0 below
    // show the tip first.
    RedBagGoldAni::LoadGetTipPanel(2, 0.05f, 0);
    RunFrames(5);
    EXPECT_FALSE(manager.GetUI<SurprisedRedPanelScreen>()) << "the game group closes first";
    const Ref<AcquirePanelCtrl> view = PopUp();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->obj_Red->ActiveSelf());
    EXPECT_EQ(view->Red_txt->text, "+0.05");
    EXPECT_FALSE(view->obj_Gold->ActiveSelf());

    Tap(view->ShowGet_btn);
    engine.RunFor(0.4);
    EXPECT_FALSE(PopUp());
    EXPECT_EQ(FlyingRed(), 6);
    RunFrames(20);
    EXPECT_EQ(Count(refresh), 1);
}

TEST_F(AcquirePanelScreenTest, CashWithGoldClosedShowsTheTipForASecondBeforeTheIconsFly) {
    // An amount of gold is passed although gold is closed, so hiding it has to follow from the
    // feature and not from an empty amount.
    RedBagGoldAni::LoadGetTipPanel(0, 1.5f, 30);
    RunFrames(5);
    const Ref<AcquirePanelCtrl> view = PopUp();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->obj_Gold->ActiveSelf()) << "gold is closed";
    Tap(view->ShowGet_btn);
    RedBagGoldAni& ani = RedBagGoldAni::Instance();
    EXPECT_TRUE(ani.obj_Tips->ActiveSelf());
    EXPECT_EQ(ani.Moneny->text, "获得翻倍奖励+1.5元");
    EXPECT_TRUE(ani.img_Red->Object().ActiveSelf());
    EXPECT_FALSE(ani.img_Gold->Object().ActiveSelf());
    // At 0.8 s the tip is still up and nothing may fly; the next 0.6 s bring the total to 1.4 s,
    // when the tip is gone and the icons are on their way.
    engine.RunFor(0.8);
    EXPECT_EQ(FlyingRed(), 0);
    engine.RunFor(0.6);
    EXPECT_FALSE(ani.obj_Tips->ActiveSelf());
    EXPECT_EQ(FlyingRed(), 6);
}

TEST_F(AcquirePanelScreenTest, TheGoldSoundPlaysAfterTheTipOnlyWithGoldOpenAndSoundEffectsOn) {
    struct Case {
        bool goldOpen;
        int soundEffects;
        size_t plays;
    };
    // One case has both conditions met and each of the others lacks one of them, so a sound that
    // ignored either condition would be caught.
    const Case cases[] = {{true, 1, 1}, {true, 0, 0}, {false, 1, 0}};
    for (const Case& test : cases) {
        SetGoldOpen(test.goldOpen);
        Preferences::Get().SetInt("Audio", test.soundEffects);
        // Each case gets its own log, so a sound from the case before is not counted again.
        SoundLog sounds;
        RedBagGoldAni::LoadGetTipPanel(0, 1.5f, 30);
        RunFrames(5);
        const Ref<AcquirePanelCtrl> view = PopUp();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->obj_Gold->ActiveSelf(), test.goldOpen);
        Tap(view->ShowGet_btn);
        EXPECT_EQ(RedBagGoldAni::Instance().img_Gold->Object().ActiveSelf(), test.goldOpen);
        engine.RunFor(0.8);
        EXPECT_TRUE(sounds.Of("getmoney").empty()) << "the sound waits for the tip";
        engine.RunFor(0.6);
        EXPECT_EQ(sounds.Of("getmoney").size(), test.plays)
            << "gold " << test.goldOpen << ", sound effects " << test.soundEffects;
        // Lets the animation run out before the next case grants its reward.
        engine.RunFor(2);
    }
}

TEST_F(AcquirePanelScreenTest, TheSurprisePacketPaysOnlyAfterAWatchedAdAndAGrantedReply) {
    manager.OpenUI<SurprisedRedPanelScreen>();
    RunFrames(5);
    const auto panel = manager.GetUI<SurprisedRedPanelScreen>();
    ASSERT_TRUE(panel);
    const Ref<SurprisedRedPanelCtrl> view = panel->View<SurprisedRedPanelCtrl>();
    EXPECT_EQ(view->Moneny_txt->text, "0.8<size=44>元</size>");

    Tap(view->Open_btn);
    RunFrames(4);
    // Each attempt loads an ad, so the last entry is the one now on screen. It is dismissed
    // without a reward, which must not lead to a claim.
    ads->Send(ads->Loads().size() - 1, "onAdDismiss");
    RunFrames(20);
    EXPECT_EQ(Count("POST " + claimPath), 0) << "closed early";
    EXPECT_TRUE(manager.GetUI<SurprisedRedPanelScreen>());

    // The ad is watched this time, so the refusal by the backend is all that holds the reward
    // back.
    Answer(claimPath, R"({"status":500})");
    Tap(view->Open_btn);
    RunFrames(4);
    ads->VerifyLastReward();
    RunFrames(20);
    EXPECT_FALSE(PopUp()) << "a refused claim shows no reward";
    // The packet has to stay open after a refusal, because the next attempt taps the same button
    // again.
    EXPECT_TRUE(manager.GetUI<SurprisedRedPanelScreen>());

    Answer(claimPath, R"({"status":200,"data":{"reward":0.8,"golden":0}})");
    Tap(view->Open_btn);
    RunFrames(4);
    ads->VerifyLastReward();
    RunFrames(20);
    EXPECT_FALSE(manager.GetUI<SurprisedRedPanelScreen>());
    ASSERT_TRUE(PopUp());
    EXPECT_EQ(PopUp()->Red_txt->text, "+0.8");
}

TEST_F(AcquirePanelScreenTest, TheTaskRewardPopUpReportsTheClaimOfADailyTaskOnly) {
    // Both types go through the same steps with the same values, so the type alone can explain a
    // difference in what is reported.
    for (const Reward_PanelType type : {Reward_PanelType::dailyTaskPanel, Reward_PanelType::levelRewardPanel}) {
        auto para = std::make_shared<RedpackRewardPanelPara>(7, 0.3);
        // The callback is left empty: the test looks at the reported event and at the pop-up
        // closing, not at what the claim does afterwards.
        para->SetAdInfo(113, {}).SetBuryPointInfo(static_cast<int>(type));
        manager.OpenUI<RedpackRewardPanelScreen>(para);
        RunFrames(5);
        const auto popUp = manager.GetUI<RedpackRewardPanelScreen>();
        ASSERT_TRUE(popUp);
        Tap(popUp->View<RedpackRewardPanelCtrl>()->btn_reward);
        RunFrames(5);
        EXPECT_FALSE(manager.GetUI<RedpackRewardPanelScreen>()) << "the claim closes the pop-up at once";
    }
    std::vector<std::string> claims;
    for (const FakeSdk::Event& event : sdk->Events())
        if (event.name == "daily_task_reward")
            claims.push_back(event.properties);
    // Two claims were made and one event is expected. Its properties carry the 7 and the 0.3 that
    // the parameters were built with.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_THAT(claims[0], testing::HasSubstr(R"("task_id":7)"));
    EXPECT_THAT(claims[0], testing::HasSubstr(R"("reward_task_count":0.3)"));
}
