/*
 * Drives the debug helper's operations directly, without its on-screen controls, and checks their
 * effect on the log, the backend and the game data. The eCPM and ad tests run on the sandbox
 * backend's fixture; the claim test brings its own loopback backend with a fixed reply.
 */
#include "game/debug/GMHelper.h"

#include "engine/base/Format.h"
#include "game/bridge/SdkMain.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/launch/Main.h"
#include "game/screens/reward/RedBagGoldAni.h"
#include "tests/game/core/backend/GameBackendTest.h"
#include "tests/game/screens/ClaimBackend.h"

namespace {

class GMHelperTest : public GameBackendTest {};

TEST_F(GMHelperTest, TheEcpmFieldPostsANumberAndLogsAndIgnoresAnythingElse) {
    const Ref<GMHelper> helper = SceneObject::Create("debug")->AddComponent<GMHelper>();
    // Covers plain text, an empty field, a number with trailing characters and one too large for a
    // double. The count of 4 below shows that each is refused, and the missing upload line that
    // none is posted.
    for (const std::string text : {"abc", "", "12x", "1e999999"}) {
        helper->texecpmid = text;
        helper->RefreshEcpm();
    }
    EXPECT_EQ(log.Count("The eCPM field holds no number: "), 4);
    EXPECT_EQ(log.Count("The eCPM field holds no number: 12x"), 1);
    EXPECT_EQ(log.Count("update_ecpm--"), 0);

    // Once logged in, the backend takes the number and the game keeps it.
    GetGameDataControl::Instance().InitData();
    Settle();
    helper->texecpmid = "12.5";
    helper->RefreshEcpm();
    EXPECT_EQ(log.Count(R"(/api/v1/wechat_user/update_ecpm--	Post:{"ecpm":12.5})"), 1);
    // The post is logged at once, but the answer is still to come; the stored eCPM is checked
    // after it.
    Settle();
    EXPECT_EQ(log.Count("The eCPM upload failed"), 0);
    EXPECT_EQ(log.Count("ecpm上传后端:12.5"), 1);
    EXPECT_EQ(GameDataManager::Instance().mirvoConfig.ecpm, 12.5);

    // The two buttons that only read the field want a whole number.
    EXPECT_EQ(helper->EcpmInteger(), std::nullopt);
    helper->texecpmid = "300";
    EXPECT_EQ(helper->EcpmInteger(), 300);
}

/// The level red packet's claim against a backend that grants 0.5 yuan and 30 gold ingots in all.
class GMHelperClaimTest : public ClaimBackend, public EngineTest {
protected:
    // ClaimBackend is the first base, so its server is up before the engine is built; Connect has
    // to wait for this body, where the engine exists.
    GMHelperClaimTest()
        : ClaimBackend(std::map<std::string, std::string>{
              {"/murn_toka/stages/receive", R"({"status":200,"data":{"money":0.5,"gloden":30}})"}}) {
        Connect();
        SdkMain::Instance().sdkConfig.product_id = "7";
        GameDataManager& data = GameDataManager::Instance();
        data.userInfo.UserID = "1000001";
        data.Userdata.stage_num = 3;
        data.Userdata.acc_source = 40;
        data.Userdata.gloden = 10;
    }

    /// The doubled grant's tip while it shows, else "none".
    static std::string Tip() {
        const RedBagGoldAni& ani = RedBagGoldAni::Instance();
        // The object is tested before its state because it may be null; the text counts only while
        // the tip is active.
        return ani.obj_Tips && ani.obj_Tips->ActiveSelf() ? ani.Moneny->text : "none";
    }
};

TEST_F(GMHelperClaimTest, NextLevelClaimsTheStagesRedPacketAndPlaysItsReward) {
    const Ref<GMHelper> helper = SceneObject::Create("debug")->AddComponent<GMHelper>();
    GameDataManager::Instance().functionStage.bSurprised = true;
    std::vector<std::string> tips;
    // The claim without the ad goes first, so a tip from the doubled one cannot be left over in
    // its sample. The tip is read 20 frames after the claim, while it shows, and 40 more frames
    // pass before the next claim.
    for (const bool seen : {false, true}) {
        helper->RedetDataUpLoding(seen);
        RunFrames(20);
        tips.push_back(Tip());
        RunFrames(40);
    }
    const std::vector<std::string> bodies = Bodies();
    // Stops the test before the indexing below could run past the end.
    ASSERT_GE(bodies.size(), 2u);
    // The user and product ids are set as strings but must be posted as bare JSON numbers.
    EXPECT_THAT(bodies[0], testing::HasSubstr(R"("uid":1000001,"product_id":7,"stage_num":3,"acc_source":40)"));
    EXPECT_THAT(bodies[0], testing::HasSubstr(R"("is_excitation":false)"));
    // Only the claim with the ad seen plays the doubled grant's tip.
    EXPECT_EQ(tips, (std::vector<std::string>{"none", "获得翻倍奖励+0.5元"}));
    EXPECT_FALSE(GameDataManager::Instance().functionStage.bSurprised);
}

TEST_F(GMHelperTest, TheAdButtonFlipsItsLabelAndTheLaunchersSwitch) {
    const Ref<Main> main = SceneObject::Create("Launcher")->AddComponent<Main>();
    const Ref<GMHelper> helper = SceneObject::Create("debug")->AddComponent<GMHelper>();
    // The label, the helper's flag and the launcher's flag have to change together, so all three
    // are checked after each of two presses.
    helper->ToggleAds();
    EXPECT_EQ(helper->tex, "广告已开启");
    EXPECT_FALSE(helper->res);
    EXPECT_FALSE(main->isAdsuccess);
    helper->ToggleAds();
    EXPECT_EQ(helper->tex, "广告已关闭");
    EXPECT_TRUE(helper->res);
    EXPECT_TRUE(main->isAdsuccess);
}

} // namespace
