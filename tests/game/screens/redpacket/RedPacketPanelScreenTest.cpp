/*
 * Tests the red packet page shown after a level, which offers either a local reward or one granted
 * by the backend. The opening state picks the part: with the tutorial's step 201 running, the
 * server part appears, otherwise the local one. A local claim credits the balance on the device,
 * while a server claim posts the level data and waits for the reply before it shows a reward or
 * closes the page. The fixture records the shown rewards, request bodies, ad calls and SDK events,
 * so each test can check what a claim did as well as what it must not do. The guide stage is
 * shared global state, so tests set it before Open and may change it again before tapping.
 */
#include "game/screens/redpacket/RedPacketPanelScreen.h"

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkMain.h"
#include "game/core/EventManagerEx.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameGlobeData.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/classic/EliminateGameMgr.h"
#include "game/screens/currency/CurrencyPanelCtrl.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "game/screens/tutorial/GuidePanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/AdPlacements.h"
#include "tests/game/bridge/FakeAdService.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ClaimBackend.h"

namespace {

const std::string claimPath = NetToolConst::GETLEVELDATA;

class RedPacketPanelScreenTest : public ClaimBackend, public ScreenTest<> {
protected:
    RedPacketPanelScreenTest()
        : ClaimBackend({{claimPath, R"({"status":200,"data":{"money":0.5,"gloden":30,"red_pack_count_show":2}})"}}) {
        Connect();
        UseRewardedPlacement(101);
        // The product id and the user values below are the ones looked for in the posted body.
        SdkMain::Instance().sdkConfig.product_id = "7";
        EventManagerEx::OnShowRewards_RedPack.AddEventListener(
            [this](float amount) { heard.push_back(Format("shown {0:f2}", amount)); });
        GameDataManager& data = GameDataManager::Instance();
        data.userInfo.UserID = "1000001";
        data.Userdata.stage_num = 3;
        // Stage 3 with a next withdrawal at 5 is what the tip about the remaining levels is
        // calculated from.
        data.Userdata.NextStage_num = 5;
        data.Userdata.acc_source = 40;
        // The currency bar has to be open, because the flying icons are its children and Animation
        // looks for them there.
        manager.OpenUI<CurrencyPanelScreen>();
        RunFrames(5);
    }

    /// The reward animation that plays: the doubled grant's tip, or the red icons flying to the currency bar.
    std::string Animation() {
        RedBagGoldAni& ani = RedBagGoldAni::Instance();
        // The tip object may not exist yet, hence the null check. The tip is looked at first, so
        // the icons are counted when no tip is visible, and "flying 0" means that no reward plays.
        if (ani.obj_Tips && ani.obj_Tips->ActiveSelf())
            return "tip " + ani.Moneny->text;
        const auto bar = manager.GetUI<CurrencyPanelScreen>();
        int flying = 0;
        for (const auto& child : bar->View<CurrencyPanelCtrl>()->Object().Children())
            flying += child->name == "img_Red" && child->ActiveSelf();
        return Format("flying {0}", flying);
    }

    // The two amounts are the ones the server part shows: 0.5 as the main reward and 0.25 on the
    // button that claims without the ad.
    void Open() {
        manager.OpenUI<RedPacketPanelScreen>(
            std::make_shared<RedPacketParam>(static_cast<int>(startTime) - 60, 0.5, 0.25));
        RunFrames(30);
        panel = manager.GetUI<RedPacketPanelScreen>();
        ASSERT_TRUE(panel);
        view = panel->View<RedPacketPanelCtrl>();
    }

    /// Lets the exchanges finish; the refresh that a claim starts is refused by this backend.
    void Settle() { RunFrames(20); }

    std::string Label(const Ref<Button>& button) const { return button->Object().GetComponentInChildren<Text>()->text; }

    /// The rewarded ad last asked for is watched to its end.
    void CompleteAd() {
        ads->VerifyLastReward();
        RunFrames(4);
    }

    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::shared_ptr<FakeAdService> ads = FakeAdService::Attach();
    std::shared_ptr<RedPacketPanelScreen> panel;
    Ref<RedPacketPanelCtrl> view;
    std::vector<std::string> heard;
    /// Runs the tutorial's red-packet step, or no step.
    static void SetGuide(bool on) {
        GuideAndFunctionManger::Instance().guideStage = on ? GuideStage::Step201 : GuideStage::Norml;
    }
};

} // namespace

TEST_F(RedPacketPanelScreenTest, EachLocalClaimCreditsItsAmountOnceAndStartsTheNextLevel) {
    // The second value is the multiple of the page's reward that each button pays.
    const std::pair<std::string, float> cases[] = {{"btn_ADClame", 2}, {"btn_NormalClame", 1}};
    CurrencyData& balance = GameGlobeData::Instance().currencyData;
    for (const auto& [button, times] : cases) {
        // Both buttons run in one test, so what was heard and the balance are reset to keep the
        // first claim out of the second result.
        heard.clear();
        balance.SetValue(0);
        Open();
        // The reward is drawn within a range, so the expected texts and credits are derived from
        // the drawn value. With 20, the main label shows 40 and the plain button 20.
        const float r = panel->redPacketReward;
        EXPECT_GE(r, 20);
        EXPECT_LE(r, 50);
        EXPECT_EQ(view->txt_RewardAmount->text, ToFixed(2 * r, 2) + "<size=55>元</size>");
        EXPECT_EQ(Label(view->btn_NormalClame), "只领取" + ToFixed(r, 2) + "元");
        EXPECT_TRUE(view->obj_Local->ActiveSelf());
        EXPECT_FALSE(view->obj_Server->ActiveSelf());

        const Ref<Button> claim = view->Object().FindDescendant(button)->GetComponent<Button>();
        Tap(claim);
        // The second tap lands before any frame has run. A page that accepted both would credit
        // the amount twice.
        Tap(claim);
        Settle();
        // The product is calculated as a float and then widened, as the credited amount has to be:
        // a product made in double precision could differ by more than this comparison allows.
        EXPECT_DOUBLE_EQ(balance._value, static_cast<double>(times * r)) << button;
        EXPECT_THAT(heard, testing::ElementsAre("shown " + ToFixed(times * r, 2))) << button;
        EXPECT_THAT(Requests(), testing::Contains("POST " + NetToolConst::GET_USERDATA)) << button;
        EXPECT_THAT(Requests(), testing::Not(testing::Contains("POST " + claimPath))) << button;
        EXPECT_FALSE(manager.IsHasUI<RedPacketPanelScreen>()) << button;
        RunFrames(30);
    }
}

TEST_F(RedPacketPanelScreenTest, OnTheOlderBoardTheClaimStartsItsNextStage) {
    EventManagerEx::OnGameNextStage.AddEventListener([this] { heard.emplace_back("next stage"); });
    GameGlobeData::Instance().InitGameData([] {});
    EliminateGameMgr::Instance().EnterGame();
    engine.RunFor(1.2);
    // The older board has to be in place before the page is claimed; without it the claim would
    // take the other way, which refreshes the user data instead of raising the next stage event.
    ASSERT_TRUE(EliminateGameMgr::HasOldBoardMap());
    Open();
    Tap(view->btn_NormalClame);
    Settle();
    EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("shown"), "next stage"));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(RedPacketPanelScreenTest, InStep201TheGuidedServerClaimPostsAndPlaysTheReward) {
    SetGuide(true);
    // Set here so that the end of the test can show that the claim clears it.
    GameDataManager::Instance().functionStage.bSurprised = true;
    Open();
    EXPECT_FALSE(view->obj_Local->ActiveSelf());
    EXPECT_TRUE(view->obj_Server->ActiveSelf());
    // Both ends count: from stage 3 to stage 5 there are 5 - 3 + 1 = 3 levels.
    EXPECT_EQ(view->Tips_txt->text, "还剩3关可提现");
    EXPECT_EQ(view->Red_txt->text, "0.5元");
    EXPECT_EQ(Label(view->Next_btn), "只领取0.25元");
    EXPECT_FALSE(view->Next_btn->Object().ActiveSelf());
    EXPECT_FALSE(view->Lottery_btn->Object().Child(1)->ActiveSelf());
    const auto guidePanel = manager.GetUI<GuidePanelScreen>();
    ASSERT_TRUE(guidePanel) << "the step opens the guide to point at the claim";
    const Ref<SceneObject> finger = guidePanel->View<GuidePanelCtrl>()->GuideTips;
    EXPECT_TRUE(finger->ActiveSelf());
    const Camera& ui = manager.uiCamera();
    // The finger and the claim button belong to different panels, so their places are compared as
    // points on the screen. The distance may be up to 120 because the finger points at the button
    // without being centred on it.
    EXPECT_LT(glm::length(Vec2(ui.WorldToScreenPoint(finger->transform.Position())) -
                          Vec2(ui.WorldToScreenPoint(view->Lottery_btn->Object().transform.Position()))),
              120.0f)
        << "the finger points at the claim";

    // No ad is completed in this test: during the guided step the claim is posted straight after
    // the tap, yet it is still marked as the doubled one.
    Tap(view->Lottery_btn);
    Settle();
    EXPECT_EQ(log.TakeErrors("The SDK's pass failed"), 1) << "the SDK hears of the pass";
    // The test stops here if there is no body, since the first one is read right below.
    ASSERT_EQ(Bodies().size(), 1U);
    const Json body = Json::Parse(Bodies()[0]);
    EXPECT_EQ(body["uid"].ToString(), "1000001");
    EXPECT_EQ(body["product_id"].ToString(), "7");
    EXPECT_EQ(body["stage_num"].ToString(), "3");
    EXPECT_EQ(body["acc_source"].ToString(), "40");
    EXPECT_EQ(body["is_excitation"].ToString(), "true");
    EXPECT_FALSE(body["st"].ToString().empty());
    EXPECT_EQ(Preferences::Get().GetInt("FreshGuideConfig201"), 1) << "the claim completes the step";
    EXPECT_EQ(GuideAndFunctionManger::Instance().guideStage, GuideStage::Norml);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Animation(), "tip 获得翻倍奖励+0.5元");
    // The whole list is compared in order, so an extra, missing or moved event fails the test. The
    // cash amount is sent as a string and the gold amount as a number.
    EXPECT_THAT(sdk->EventTexts(),
                testing::ElementsAre(
                    R"(freshman_step_2 {"freshman_sop":0})", R"(user_first_level_pass_2 {"sdklocal":0})",
                    R"(level_pass_reward {"level_id":3,"ad_show":2,"ad_get":"0"})",
                    R"(level_pass_watch {"btn_click":2})",
                    R"(red_pack_get {"change_reason":"ad_level_red_pack_add","change_amount":"0.5","amount_after":0})",
                    R"(golden_get {"change_reason":"ad_level_red_pack_add","change_amount":30,"amount_after":0})"));
    EXPECT_THAT(Requests(), testing::Contains("POST " + NetToolConst::GET_USERDATA));
    EXPECT_FALSE(GameDataManager::Instance().functionStage.bSurprised);
    EXPECT_FALSE(manager.IsHasUI<RedPacketPanelScreen>());
}

TEST_F(RedPacketPanelScreenTest, TheServerTipCountsNoLevelsOnceTheStageIsPastTheWithdrawal) {
    // The backend's next withdrawal level can lag behind the stage reached.
    GameDataManager::Instance().Userdata.NextStage_num = 1;
    SetGuide(true);
    Open();
    EXPECT_EQ(view->Tips_txt->text, "还剩0关可提现");
}

TEST_F(RedPacketPanelScreenTest, OutsideTheGuideTheDoubledClaimWaitsForACompletedAd) {
    SetGuide(true);
    Open();
    // The page is opened under the guide to get its server part, and the guide is then ended so
    // that the tap takes the way through the ad.
    SetGuide(false);
    Tap(view->Lottery_btn);
    Settle();
    EXPECT_THAT(ads->Calls(), testing::ElementsAre("loadRewardAd reward-101", "showRewardAd reward-101"));
    EXPECT_TRUE(Bodies().empty());

    ads->Send(0, "onAdDismiss");
    Settle();
    EXPECT_TRUE(Bodies().empty()) << "an ad closed early grants nothing";
    // The same ad is now reported as rewarded, and the waiting claim goes out without another tap.
    CompleteAd();
    Settle();
    EXPECT_EQ(log.TakeErrors("The SDK's pass failed"), 1);
    ASSERT_EQ(Bodies().size(), 1U);
    EXPECT_EQ(Animation(), "tip 获得翻倍奖励+0.5元");
}

TEST_F(RedPacketPanelScreenTest, AReplyThatFailsOrLacksItsDataShowsNoReward) {
    // The replies cover a failing status that still carries amounts, a missing data field, a null
    // one, and text that is not JSON. The first shows that the status counts even when the data
    // looks complete.
    const std::string replies[] = {R"({"status":500,"data":{"money":0.5,"gloden":30}})", R"({"status":200})",
                                   R"({"status":200,"data":null})", "<html>busy</html>"};
    size_t sent = 0;
    for (const std::string& answer : replies) {
        Answer(claimPath, answer);
        heard.clear();
        SetGuide(true);
        Open();
        Tap(view->Lottery_btn);
        Settle();
        SetGuide(true); // the first tap has ended the step
        Tap(view->Lottery_btn);
        Settle();
        // Bodies are kept for the whole test, so the expected count grows by two with each reply:
        // 2, 4, 6, 8. The second tap shows that a failed claim no longer blocks the next one.
        sent += 2;
        EXPECT_EQ(Bodies().size(), sent) << "a refused claim may be sent again: " << answer;
        EXPECT_EQ(Animation(), "flying 0") << answer;
        EXPECT_THAT(Requests(), testing::Not(testing::Contains("POST " + NetToolConst::GET_USERDATA))) << answer;
        EXPECT_TRUE(manager.IsHasUI<RedPacketPanelScreen>()) << answer;
        // The page stays open after a failure, so it is closed here to let the next reply start
        // with a new one.
        manager.CloseUI<RedPacketPanelScreen>();
        RunFrames(30);
    }
}

TEST_F(RedPacketPanelScreenTest, OutsideTheGuideThePlainServerClaimAppearsAfterThreeSeconds) {
    SetGuide(true);
    Open();
    panel->GuideStep(false);
    EXPECT_TRUE(view->Lottery_btn->Object().Child(1)->ActiveSelf());
    // At 60 frames a second the delay ends at frame 180. The button is checked at 170 and again at
    // 190, on either side of it.
    RunFrames(170);
    EXPECT_FALSE(view->Next_btn->Object().ActiveSelf());
    RunFrames(20);
    EXPECT_TRUE(view->Next_btn->Object().ActiveSelf());
}

TEST_F(RedPacketPanelScreenTest, ThePlainServerClaimCountsTowardsTheAdAndPostsWithoutIt) {
    SetGuide(true);
    Open();
    SetGuide(false);
    panel->GuideStep(false);
    RunFrames(190);
    Tap(view->Next_btn);
    // This second claim is made directly, before any frame has run, so the first one is still
    // without its reply and must hold it back.
    panel->RedetDataUpLoding(false);
    Settle();
    EXPECT_EQ(log.TakeErrors("The SDK's pass failed"), 1);
    EXPECT_EQ(Preferences::Get().GetInt("RedpacketAd"), 2) << "the ad gate of the doubled claim counts this claim";
    ASSERT_EQ(Bodies().size(), 1U) << "a second claim waits for the first";
    EXPECT_EQ(Json::Parse(Bodies()[0])["is_excitation"].ToString(), "false");
    EXPECT_TRUE(heard.empty());
    // The plain claim lets the six icons fly at once, whereas the doubled claim shows its tip
    // first.
    EXPECT_EQ(Animation(), "flying 6");
    EXPECT_THAT(sdk->EventTexts(), testing::Contains(R"(level_pass_next {"next_click":2})"));
    EXPECT_THAT(
        sdk->EventTexts(),
        testing::Contains(R"(red_pack_get {"change_reason":"level_pass_add","change_amount":"0.5","amount_after":0})"));
    EXPECT_FALSE(manager.IsHasUI<RedPacketPanelScreen>());
}
