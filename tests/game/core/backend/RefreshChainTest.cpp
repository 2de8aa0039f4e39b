/*
 * Runs the login refresh against a test backend and checks which requests go out, in which order,
 * and what the replies leave in the player's record and on the hub. A test calls CreateInstance
 * first, then LogInAndRefresh puts the feature and cloud tables in place, starts the chain with
 * InitData and settles it. The results are read from the recorded requests, the log, startedGames
 * and the GameDataManager singleton. Two derived fixtures replace one backend file each, to show
 * that bad tables cost a log line but do not stop the chain.
 */
#include "engine/assets/AssetIndex.h"
#include "engine/assets/Assets.h"
#include "framework/core/NetTools.h"
#include "framework/core/Settings.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/CloudConfigData.h"
#include "game/bridge/SdkLocalCacal.h"
#include "game/bridge/SdkMain.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "tests/game/core/backend/GameBackendTest.h"

#include <fstream>

namespace {

/// Features 101 to 104 open from the start; auto-withdrawal (105) open or off.
FunctionrData Features(bool isAutoDrawOpen) {
    FunctionrData table;
    // The lock test holds for 101 to 104 whatever the argument is; for 105 it comes down to
    // isAutoDrawOpen alone.
    for (int id = 101; id <= 105; ++id)
        table.data.FunctionConfig.push_back({.function_id = id, .is_unlock = id != 105 || isAutoDrawOpen});
    return table;
}

class RefreshChainTest : public GameBackendTest {
protected:
    using GameBackendTest::GameBackendTest;

    /// Logs in as a fresh player and lets the refresh run to its end.
    void LogInAndRefresh(bool isAutoDrawOpen, int surprisedStage) {
        // Both tables go in before InitData, because the requests that the chain chooses depend on
        // them. The tests pair (true, 1) with the luck packet route and (false, 0) with the route
        // that posts the lucky draw twice.
        FunctionOpenControl::Instance().SetFunctionData(Features(isAutoDrawOpen));
        // The surprise packet opens from the cloud value of ad position 601.
        auto cloud = std::make_shared<CloudConfigData>();
        cloud->data.CloudConfig = {{.cloud_interval = surprisedStage, .cloud_position = 601, .is_default = 1}};
        GameDataManager::Instance().configDic["CloudConfig"] = cloud;
        // Registered before the refresh starts, so that a start event at any point of the chain is
        // counted.
        Game::EventManager::OnStartGame.AddEventListener(Action<>([this] { ++startedGames; }));
        GetGameDataControl::Instance().InitData();
        Settle();
    }

    int startedGames = 0;
};

// The fallback user and the product id are set before CreateInstance, since the first check
// expects them in the headers without a call to SetHttpHeader. The vectors are compared whole, so
// order and number of entries count too.
TEST_F(RefreshChainTest, TheHeadersComeInOrderFromTheSdkCacheElseTheFallbacks) {
    Settings::Instance().fallback_user_id = "7654321";
    SdkMain::Instance().sdkConfig.product_id = "30021";
    GetGameDataControl::CreateInstance();
    EXPECT_EQ(NetTools::httpHeaderDic, (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                                                {"productId", "30021"},
                                                                {"userId", "7654321"},
                                                                {"versions", "1.0.0"},
                                                                {"channel", "sandbox"}}));

    // A stored SDK user counts even with an empty id; the SDK's version and channel win once they exist.
    SdkDataSet sdk;
    // Only the version is filled in. The user id keeps its empty default, and that empty text must
    // replace the fallback "7654321".
    sdk.version = "2.3.1";
    SdkLocalCacal::Instance().SetSdkData(sdk);
    SdkMain::Instance().chanel = "huawei";
    // The list is rebuilt, not extended: five entries are expected again, and the product id stays
    // "30021" because nothing has changed it.
    NetTool::SetHttpHeader();
    EXPECT_EQ(NetTools::httpHeaderDic, (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                                                {"productId", "30021"},
                                                                {"userId", ""},
                                                                {"versions", "2.3.1"},
                                                                {"channel", "huawei"}}));
}

TEST_F(RefreshChainTest, WithAutoWithdrawalOpenTheChainAsksAutoWithdrawThenTheLuckPacket) {
    GetGameDataControl::CreateInstance();
    LogInAndRefresh(true, 1);
    // ElementsAre takes the whole list, so an extra, missing or swapped request fails. Twelve are
    // expected here, with auto_withdraw and luck_packet ahead of a single lucky draw.
    EXPECT_THAT(requests.Take(),
                testing::ElementsAre("POST /murn_toka/wechat_user", "POST /api/v1/wechat_user/update_ecpm",
                                     "POST /murn_toka/stages", "GET /murn_toka/level_tasks",
                                     "GET /murn_toka/daily_red_packet", "GET /murn_toka/daily_box",
                                     "GET /murn_toka/daily_tasks/task_lists", "POST /murn_toka/auto_withdraw",
                                     "GET /murn_toka/luck_packet", "POST /murn_toka/luck_draw/luck_draw",
                                     "GET /murn_toka/withdraw_list/v1210_withdraw_list",
                                     "POST /api/backend/game_config_messages/gain_rules"));
    EXPECT_EQ(startedGames, 1);
    // Every key of the body goes out, in the record's order.
    EXPECT_EQ(log.Count("/murn_toka/stages--\tPost:{\"uid\":\"\",\"product_id\":\"1001\",\"openid\":\"\","
                        "\"oaid\":\"\",\"nickname\":\"\",\"headimgurl\":\"\",\"stage_num\":0,\"user_video\":\"\","
                        "\"st\":"),
              1);
    // The stages' reply replaced the record after the chain's own step had read it.
    EXPECT_EQ(GameDataManager::Instance().Userdata.uid, 1000001);
    // The request above carried stage 0, so a value of at least 1 can only be seen once the reply
    // has been stored.
    EXPECT_GE(GameDataManager::Instance().Userdata.stage_num, 1);
}

TEST_F(RefreshChainTest, WithAutoWithdrawalOffTheLuckyDrawIsPostedTwice) {
    GetGameDataControl::CreateInstance();
    LogInAndRefresh(false, 0);
    // Eleven requests instead of twelve: auto_withdraw and luck_packet drop out, and a second
    // lucky draw post comes in.
    EXPECT_THAT(requests.Take(),
                testing::ElementsAre(
                    "POST /murn_toka/wechat_user", "POST /api/v1/wechat_user/update_ecpm", "POST /murn_toka/stages",
                    "GET /murn_toka/level_tasks", "GET /murn_toka/daily_red_packet", "GET /murn_toka/daily_box",
                    "GET /murn_toka/daily_tasks/task_lists", "POST /murn_toka/luck_draw/luck_draw",
                    "POST /murn_toka/luck_draw/luck_draw", "GET /murn_toka/withdraw_list/v1210_withdraw_list",
                    "POST /api/backend/game_config_messages/gain_rules"));
    EXPECT_EQ(startedGames, 1);
    EXPECT_FALSE(GameDataManager::Instance().functionStage.bAutoDraw);
}

TEST_F(RefreshChainTest, TheScoreCountsAtOnceAndItsReplyRefreshesTheHub) {
    GetGameDataControl::CreateInstance();
    LogInAndRefresh(false, 0);
    const Ref<SceneObject> root = Assets::Get().Instantiate("framework/UIRoot");
    GameUIManager::Instance().OpenUI<MainPanelScreen>();
    RunFrames(5);
    const Ref<Text> score = GameUIManager::Instance().GetUI<MainPanelScreen>()->View<MainPanelCtrl>()->Txt_Score;
    // A marker text: as long as it stands, nothing has redrawn the score, which tells the change
    // of the record apart from the change of the hub.
    score->text = "unchanged";
    PlayerGameData& record = GameDataManager::Instance().Userdata;
    // Copied by value, because record is a reference and shows the new score as soon as it is
    // added.
    const int before = record.current_source;
    GetGameDataControl::Instance().AddScoreData(40);
    EXPECT_EQ(record.current_source, before + 40);
    EXPECT_EQ(score->text, "unchanged") << "the hub shows the score once the backend has taken it";
    Settle();
    EXPECT_EQ(score->text, "当前：" + std::to_string(before + 40));
    // The backend took the token and counted the score.
    GetGameDataControl::Instance().UpdatePlayerData();
    Settle();
    // Reading the player again must give the same sum: before would mean a lost score, before + 80
    // one that was counted twice.
    EXPECT_EQ(record.current_source, before + 40);
}

class GarbledLotteryStepsTest : public RefreshChainTest {
protected:
    // The rows hold zero, one and two stage values. The first two are too short and the third is
    // just long enough, which gives the two log lines expected below.
    GarbledLotteryStepsTest()
        : RefreshChainTest(
              {{"tables/LuckGiftConfig.json", R"([{"draw_id":1,"level_area":[]},{"draw_id":2,"level_area":[0]},
                                                  {"draw_id":3,"level_area":[0,0]}])"}}) {}
};

TEST_F(GarbledLotteryStepsTest, AStepWithFewerThanTwoStagesIsSkippedWithALogLine) {
    GetGameDataControl::CreateInstance();
    LogInAndRefresh(false, 0);
    EXPECT_EQ(log.Count("fewer than two stage values"), 2);
    EXPECT_EQ(log.Count("step 1 has fewer"), 1);
    EXPECT_EQ(startedGames, 1);
}

/// The shipped rules of the backend, with no withdrawal tier.
std::string EconomyWithoutTiers() {
    std::ifstream file(InstalledAssetFolders().front() + "/sandbox/economy.json");
    Json economy = Json::Parse(std::string{std::istreambuf_iterator<char>(file), {}});
    // Only the tier list is emptied; the rest of the shipped rules stays, so the other requests of
    // the chain are answered as usual.
    economy.Set("withdraw_tiers", Json::Array{});
    return economy.ToString();
}

class EmptyWithdrawListTest : public RefreshChainTest {
protected:
    // The argument is worked out before the base class is built, so the helper has to be a free
    // function that needs nothing from the fixture.
    EmptyWithdrawListTest() : RefreshChainTest({{"economy.json", EconomyWithoutTiers()}}) {}
};

TEST_F(EmptyWithdrawListTest, AWithdrawListWithoutTiersIsSkippedWithALogLineAndTheRefreshEnds) {
    GetGameDataControl::CreateInstance();
    // Set before the refresh, so that the check below can tell a skipped list from one that
    // overwrote the tip.
    GameDataManager::Instance().withdrawInfo.NextDraw_Tips = "再过3关";
    LogInAndRefresh(false, 0);
    EXPECT_EQ(log.Count("The withdraw list holds no tier"), 1);
    EXPECT_EQ(GameDataManager::Instance().withdrawInfo.NextDraw_Tips, "再过3关");
    EXPECT_EQ(startedGames, 1);
}

} // namespace
