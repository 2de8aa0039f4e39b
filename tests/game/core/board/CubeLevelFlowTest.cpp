/*
 * Runs the board's level from start to end on stepped engine time and checks what leaves it:
 * rewards posted to the backend, events sent to the account SDK, game events and log lines.
 * StartGame sets the timings, waits 1.35 s and then builds and fills the board; GameOver clears
 * the flags and the remaining tiles, and reports the pass after the banner's second. The tests
 * advance the engine to just before and just after such moments, so their run times depend on the
 * delays in the board's code.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/bridge/SdkMain.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GeneralConfig.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "game/screens/hub/MainPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/bridge/FakeSdk.h"
#include "tests/game/screens/ClaimBackend.h"

namespace {

/// The game's board with its level flow, against a backend that takes the clear rewards and refuses the rest; the
/// analytics events reach the account SDK.
class CubeLevelFlowTest : public ClaimBackend, public ScreenTest<> {
protected:
    // Base classes and members are constructed before this body runs, so the engine, the board and
    // the fake SDK already exist here. The stage, source and product set below turn up again in
    // the expected events and in the request logged at a level's end.
    CubeLevelFlowTest()
        : ClaimBackend({{std::string(CurrencyPanelScreen::rewardUrl), R"({"message":"","status":200,"data":{}})"}}) {
        Connect();
        GameDataManager::Instance().Userdata.stage_num = 3;
        GameDataManager::Instance().Userdata.acc_source = 420;
        SdkMain::Instance().sdkConfig.product_id = "7021";
        Game::EventManager::OnCostomsRed.AddEventListener([this] { heard.emplace_back("OnCostomsRed"); });
        Game::EventManager::OnStartAni.AddEventListener([this] { heard.emplace_back("OnStartAni"); });
    }

    /// Opens the hub and the currency bar, which takes each clear's reward.
    void OpenCurrencyBar() {
        manager.OpenUI<MainPanelScreen>();
        manager.OpenUI<CurrencyPanelScreen>();
        RunFrames(30);
    }

    /// What the currency bar made of the last clear: the tiles it posted and the reward that rose at the hub.
    std::string LastReward() {
        // The tile count is read from the "star" field of the newest request body. The loop over
        // the hub button's children does not stop at a match, so with several tips still showing
        // the last child's text counts.
        const std::vector<std::string> posted = Bodies();
        const auto hub = manager.GetUI<MainPanelScreen>()->View<MainPanelCtrl>();
        std::string tip = "no tip";
        for (const auto& child : hub->btn_TopDraw->Object().Children())
            if (child->name == "obj_TxtTips")
                tip = child->GetComponentInChildren<Text>()->text;
        return (posted.empty() ? "no post" : Json::Parse(posted.back())["star"].ToString()) + " tiles, " + tip;
    }

    /// A clear of `tiles` tiles handed to the bar, once its reward has risen.
    std::string Clear(int tiles) {
        board->ClearCubeCheck(tiles);
        engine.RunFor(CurrencyPanelScreen::tipDelay + 0.1);
        return LastReward();
    }

    // The fourth column is ten times the divisor, so a test can tell from a number which of the
    // two was read. The new table replaces the one installed before.
    void SetRewardRows(const std::vector<std::pair<std::string, double>>& rows) {
        auto table = std::make_shared<ClearRewardConfig>();
        for (const auto& [area, m] : rows)
            table->data.ClearRewardConfig.push_back({0, area, m, m * 10});
        GameDataManager::Instance().configDic["ClearRewardConfig"] = table;
    }

    /// Ends a level on a board whose tiles are all gone, and lets the banner's second pass.
    void EndLevel() {
        board->GameOver();
        engine.RunFor(1.1);
    }

    // Members are initialised in the order they are declared, so boardObject has to stay above
    // board, which is looked up on it.
    Ref<SceneObject> boardObject = Assets::Get().Instantiate("CubeClearControl");
    Ref<CubeClearControl> board = boardObject->GetComponent<CubeClearControl>();
    std::shared_ptr<FakeSdk> sdk = FakeSdk::Attach();
    std::vector<std::string> heard;
};

} // namespace

TEST_F(CubeLevelFlowTest, TheClearRewardDividesByTheLastRowThatCoversTheStage) {
    struct Case {
        int stage;
        int tiles;
        std::string shown;
    };
    // [1,5] divides by 1 and [5,10] by 3; the empty range and the malformed one never apply.
    const Case cases[] = {{1, 2, "2 tiles, +15"},   {2, 3, "3 tiles, +30"},    {4, 4, "4 tiles, +50"},
                          {5, 10, "10 tiles, +91"}, {10, 10, "10 tiles, +91"}, {11, 4, "4 tiles, +0"},
                          {0, 2, "2 tiles, +0"}};
    // The expected rewards fit 5 * n * (n + 1) / 2 for n tiles, divided by the row's divisor and
    // cut to a whole number: 4 tiles at stage 4 give 50 / 1 = 50, and 10 tiles at stage 5 give 275
    // / 3 = 91. Stage 5 lies in both ranges, and the later row wins. Stages 0 and 11 lie in none
    // and show +0.
    SetRewardRows({{"[1,5]", 1}, {"[5,10]", 3}, {"", 7}, {"[x,20]", 7}, {"[12]", 7}});
    OpenCurrencyBar();
    for (const Case& test : cases) {
        GameDataManager::Instance().Userdata.stage_num = test.stage;
        EXPECT_EQ(Clear(test.tiles), test.shown) << test.stage;
    }
    GameDataManager::Instance().Userdata.stage_num = 7;
    // Stage 7 falls under [5,10], whose divisor is 3, so the 30 comes from the fourth column.
    EXPECT_EQ(board->GetCubeClearInfo(false), 30);
    // Splitting keeps the space in front of the second number, and the range check on the next
    // line still accepts it.
    EXPECT_EQ(CubeClearControl::GetEcpmAreaValue("[5, 10]"), (std::vector<std::string>{"5", " 10"}));
    EXPECT_TRUE(board->GetClearValue("[5, 10]"));
    EXPECT_GT(log.Count("The stage range '[x,20]' is not written [a,b]"), 0)
        << "a malformed range is logged by its text";
}

TEST_F(CubeLevelFlowTest, AStageWithoutAPositiveDivisorShowsNoRewardAndIsStillHandedOn) {
    OpenCurrencyBar();
    // The fixture's stage 3 lies inside [1,9], so the row does apply and its divisor alone is what
    // brings the reward to 0. The tile count is posted all the same.
    SetRewardRows({{"[1,9]", 0}});
    EXPECT_EQ(Clear(6), "6 tiles, +0");
    SetRewardRows({{"[1,9]", -2}});
    EXPECT_EQ(Clear(5), "5 tiles, +0");

    // Without the currency bar the clear goes nowhere, and nothing fails.
    manager.CloseUI<CurrencyPanelScreen>();
    RunFrames(30);
    // The two bodies counted below are those of the clears of 6 and 5 tiles; this clear adds none.
    board->ClearCubeCheck(4);
    engine.RunFor(2);
    EXPECT_EQ(Bodies().size(), 2);
}

TEST_F(CubeLevelFlowTest, StartsALevelWithTheServersTimingsAndBuildsTheBoardLater) {
    // All nine values differ, so a timing copied into the wrong field would show in the comparison
    // below.
    auto general = std::make_shared<GeneralConfig>();
    general->data.GeneralConfig.push_back(FromJson<GeneralConfig::LuckGiftDrawInfo>(Json::Parse(
        R"({"low_count_clear_speed":0.2,"normal_count_clear_speed":0.1,"high_count_clear_speed":0.05,)"
        R"("scale_creat_time":0.01,"explod_creat_time":0.02,"star_creat_time":0.03,"redpack_creat_time":0.04,)"
        R"("redpack_fly_wait_time":0.5,"redpack_fly_speed_time":0.9})")));
    GameDataManager::Instance().configDic["GeneralConfig"] = general;
    const Ref<SceneObject> oldTile = Build("<Node name='old'/>", board->obj_Cube);
    board->StartGame();
    EXPECT_TRUE(board->bRestGame);
    EXPECT_THAT(heard, testing::ElementsAre("OnCostomsRed", "OnStartAni"));
    EXPECT_EQ(ToJson(board->cubeClearData).ToString(),
              R"({"lowCountClearSpeed":0.2,"normalCountClearSpeed":0.1,"highCountClearSpeed":0.05,)"
              R"("effect_ScaleCreatTime":0.01,"effect_ExplodCreatTime":0.02,"effect_StarCreatTime":0.03,)"
              R"("effect_RedpackCreatTime":0.04,"effect_RedpackFlyWaitTime":0.5,"effect_RedpackFlySpeedTime":0.9})");
    RunFrames(1);
    EXPECT_FALSE(oldTile) << "the last level's tiles are removed at once";

    // A second start while the level runs changes nothing.
    board->cubeClearData.lowCountClearSpeed = 9;
    // The 9 written just before is a marker: a start that ran again would read the table and put
    // 0.2 back.
    board->StartGame();
    EXPECT_EQ(board->cubeClearData.lowCountClearSpeed, 9);

    // Together with the single frame above this stops just short of 1.35 s, and the 0.1 s run
    // further down passes it. The board and the analytics events therefore have to appear between
    // the two checks.
    engine.RunFor(1.3);
    EXPECT_TRUE(board->Cubes.empty() || !board->Cubes[0]) << "the board is built 1.35 s after the start";
    EXPECT_TRUE(sdk->EventTexts().empty());
    EXPECT_EQ(log.Count("新手步骤"), 0);
    engine.RunFor(0.1);
    EXPECT_THAT(sdk->EventTexts(), testing::ElementsAre(R"(level_start {"level_id":3})",
                                                        R"(level_begins {"level_id":3,"level_name":"关卡开始3"})"));
    EXPECT_EQ(log.Count("新手步骤"), 1) << "the fresh-player guide looks at the new board";
    EXPECT_THAT(heard, testing::ElementsAre("OnCostomsRed", "OnStartAni"));
}

TEST_F(CubeLevelFlowTest, ALevelWithoutTheGeneralTableKeepsTheDefaultTimings) {
    board->StartGame();
    EXPECT_EQ(ToJson(board->cubeClearData).ToString(), ToJson(CubeClearData{}).ToString());
    // The missing row is logged once and does not stop the start.
    EXPECT_EQ(log.Count("GeneralConfig has no row"), 1);
}

TEST_F(CubeLevelFlowTest, TheLevelEndClearsTheFlagsAndTracksThePassInOrder) {
    // The flags are raised first, so that finding them false afterwards shows that GameOver
    // lowered them.
    board->bRestGame = board->bClickCube = board->bIsClick = true;
    board->GameOver();
    EXPECT_FALSE(board->bRestGame || board->bIsClick || board->bIsTips);
    EXPECT_FALSE(board->bClickCube);
    // The first event goes out within the call to GameOver; the other three follow after the
    // banner's second, and ElementsAre holds them to this order.
    EXPECT_THAT(sdk->EventTexts(), testing::ElementsAre(R"(star_destory {"level_id":3})"));
    engine.RunFor(1.1);
    EXPECT_THAT(sdk->EventTexts(), testing::ElementsAre(R"(star_destory {"level_id":3})",
                                                        R"(user_first_level_pass_3 {"user_first_level_pass_3":0})",
                                                        R"(level_end {"level_id":3})",
                                                        R"(level_over {"level_id":3,"level_name":"关卡结束3"})"));
    // The body carries uid 0 and no token.
    EXPECT_EQ(log.Count(R"({"uid":0,"product_id":7021,"stage_num":3,"acc_source":420,"is_excitation":false,"st":)"), 1);
    // The backend refuses the request sent at the level's end. These frames let the refusal reach
    // the log before its error is taken out.
    RunFrames(5);
    log.TakeErrors("连接失败");
}

TEST_F(CubeLevelFlowTest, FromStageSixTheFirstLevelsEventIsNotSent) {
    GameDataManager::Instance().Userdata.stage_num = 6;
    EndLevel();
    EXPECT_THAT(sdk->EventTexts(), testing::ElementsAre(R"(star_destory {"level_id":6})", R"(level_end {"level_id":6})",
                                                        R"(level_over {"level_id":6,"level_name":"关卡结束6"})"));
    RunFrames(5);
    log.TakeErrors("连接失败");
}

TEST_F(CubeLevelFlowTest, TheTilesLeftAtTheLevelsEndFlashAwayBeforeTheBanner) {
    // GameBegin fills the board without the 1.35 s wait of StartGame, and the 3 s leave time for
    // the fill to finish.
    board->GameBegin();
    engine.RunFor(3);
    const Ref<GameCubeCollect> tile = board->At({2, 5});
    ASSERT_TRUE(tile);
    board->GameOver();
    engine.RunFor(0.3);
    EXPECT_TRUE(tile) << "a tile flashes while its clip plays";
    // At 0.7 s after the end the tile is destroyed, which turns its Ref false, and the board's
    // cells and the scene both have to be empty.
    engine.RunFor(0.4);
    EXPECT_FALSE(tile);
    for (int x = 0; x < board->xColumn; ++x)
        for (int y = 1; y <= board->yRow; ++y)
            EXPECT_FALSE(board->At({x, y})) << x << "," << y;
    EXPECT_EQ(board->obj_Cube->ChildCount(), 0);
}

TEST_F(CubeLevelFlowTest, ALevelStartedAgainAfterARestartRunsAlone) {
    // Restarted while the last start waits, and while the fill runs.
    for (const double before : {0.5, 1.35 + 0.6}) {
        // The events pile up over both rounds of the loop, so each round compares the count with
        // the one it started from.
        const auto starts = [this] {
            const std::vector<std::string> events = sdk->EventTexts();
            return std::count(events.begin(), events.end(), R"(level_start {"level_id":3})");
        };
        const auto startsBefore = starts();
        // StartGame does nothing while bRestGame is set, so the flag is lowered by hand before
        // both starts.
        board->bRestGame = false;
        board->StartGame();
        engine.RunFor(before);
        board->bRestGame = false;
        board->StartGame();
        engine.RunFor(1.35 + 3);
        // An eight by eight board holds 64 tiles; a fill left running from the earlier start would
        // add its own.
        EXPECT_EQ(board->obj_Cube->ChildCount(), 64) << before;
        // A restart after 0.5 s comes before the 1.35 s are over, so the earlier start sends no
        // level_start and one is counted. After 1.95 s the earlier start has already sent its own,
        // which makes two.
        EXPECT_EQ(starts() - startsBefore, before < 1 ? 1 : 2) << before;
        for (int x = 0; x < board->xColumn; ++x)
            for (int y = 1; y <= board->yRow; ++y)
                EXPECT_TRUE(board->At({x, y})) << x << "," << y;
        EXPECT_TRUE(board->bIsClick);
    }
    log.TakeErrors("连接失败");
}
