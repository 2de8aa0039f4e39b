#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIRegister.h"
#include "game/core/EventManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GeneralConfig.h"
#include "game/core/backend/BackendLinks.h"
#include "game/core/board/ClearRewardConfig.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/CubeClearLinks.h"
#include "game/core/board/GameCubeCollect.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace {

/// The game's board with its level flow, and every call that the flow makes into the rest of the game recorded.
class CubeLevelFlowTest : public EngineTest {
protected:
    CubeLevelFlowTest() {
        CubeClearLinks& links = CubeClearLinks::Get();
        GameDataManager::Instance().Userdata.stage_num = 3;
        GameDataManager::Instance().Userdata.acc_source = 420;
        links.Track = [this](const std::string& name, const Json& properties) {
            heard.push_back(name + " " + properties.ToString());
        };
        links.SetCurrencyData = [this](int reward, int count) {
            heard.push_back(fmt::format("SetData {} {}", reward, count));
        };
        BackendLinks::Get().GetProductId = [] { return std::string("7021"); };
        links.OpenRedPacketPanel = [this](const Json& data) { heard.push_back("red packet " + data.ToString()); };
        links.CheckGuideStage = [this] { heard.emplace_back("CheckGuideStage"); };
        Game::EventManager::OnCostomsRed.AddEventListener([this] { heard.emplace_back("OnCostomsRed"); });
        Game::EventManager::OnStartAni.AddEventListener([this] { heard.emplace_back("OnStartAni"); });
    }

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

    /// A tap through the real pointer path on a canvas object.
    void Tap(const SceneObject& target) {
        const Vec3 screen = camera.WorldToScreenPoint(target.transform.Position());
        Input::Get().PressPointer(screen);
        RunFrames(1);
        Input::Get().ReleasePointer(screen);
        RunFrames(1);
    }

    Ref<SceneObject> root = Assets::Get().Instantiate("framework/UIRoot");
    GameUIManager& manager = GameUIManager::Instance();
    Camera& camera = manager.uiCamera();
    Ref<SceneObject> boardObject = Assets::Get().Instantiate("CubeClearControl");
    Ref<CubeClearControl> board = boardObject->GetComponent<CubeClearControl>();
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
    const Case cases[] = {{1, 2, "SetData 15 2"},   {2, 3, "SetData 30 3"},    {4, 4, "SetData 50 4"},
                          {5, 10, "SetData 91 10"}, {10, 10, "SetData 91 10"}, {11, 4, "SetData 0 4"},
                          {0, 2, "SetData 0 2"}};
    SetRewardRows({{"[1,5]", 1}, {"[5,10]", 3}, {"", 7}, {"[x,20]", 7}, {"[12]", 7}});
    for (const Case& test : cases) {
        heard.clear();
        GameDataManager::Instance().Userdata.stage_num = test.stage;
        board->ClearCubeCheck(test.tiles);
        EXPECT_THAT(heard, testing::ElementsAre(test.shown)) << test.stage;
    }
    GameDataManager::Instance().Userdata.stage_num = 7;
    EXPECT_EQ(board->GetCubeClearInfo(false), 30);
    EXPECT_EQ(CubeClearControl::GetEcpmAreaValue("[5, 10]"), (std::vector<std::string>{"5", " 10"}));
    EXPECT_TRUE(board->GetClearValue("[5, 10]"));
    EXPECT_GT(log.Count("is not written [a,b]"), 0) << "a malformed range is logged";
}

TEST_F(CubeLevelFlowTest, AStageWithoutAPositiveDivisorShowsNoRewardAndIsStillHandedOn) {
    SetRewardRows({{"[1,9]", 0}});
    board->ClearCubeCheck(6);
    SetRewardRows({{"[1,9]", -2}});
    board->ClearCubeCheck(6);
    EXPECT_THAT(heard, testing::ElementsAre("SetData 0 6", "SetData 0 6"));
}

TEST_F(CubeLevelFlowTest, StartsALevelWithTheServersTimingsAndBuildsTheBoardLater) {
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
    board->StartGame();
    EXPECT_EQ(board->cubeClearData.lowCountClearSpeed, 9);

    engine.RunFor(1.3);
    EXPECT_TRUE(board->Cubes.empty() || !board->Cubes[0]) << "the board is built 1.35 s after the start";
    engine.RunFor(0.1);
    EXPECT_THAT(heard,
                testing::ElementsAre("OnCostomsRed", "OnStartAni", R"(level_start {"level_id":3})",
                                     R"(level_begins {"level_id":3,"level_name":"关卡开始3"})", "CheckGuideStage"));
}

TEST_F(CubeLevelFlowTest, ALevelWithoutTheGeneralTableKeepsTheDefaultTimings) {
    board->StartGame();
    EXPECT_EQ(ToJson(board->cubeClearData).ToString(), ToJson(CubeClearData{}).ToString());
    EXPECT_EQ(log.Count("GeneralConfig has no row"), 1);
}

TEST_F(CubeLevelFlowTest, TheLevelEndClearsTheFlagsAndTracksThePassInOrder) {
    board->bRestGame = board->bClickCube = board->bIsClick = true;
    board->GameOver();
    EXPECT_FALSE(board->bRestGame || board->bIsClick || board->bIsTips);
    EXPECT_FALSE(board->bClickCube);
    EXPECT_THAT(heard, testing::ElementsAre(R"(star_destory {"level_id":3})"));
    engine.RunFor(1.1);
    EXPECT_THAT(heard, testing::ElementsAre(
                           R"(star_destory {"level_id":3})", R"(user_first_level_pass_3 {"user_first_level_pass_3":0})",
                           R"(level_end {"level_id":3})", R"(level_over {"level_id":3,"level_name":"关卡结束3"})"));
    // The body carries uid 0 and no token.
    EXPECT_EQ(log.Count(R"({"uid":0,"product_id":7021,"stage_num":3,"acc_source":420,"is_excitation":false,"st":)"), 1);
    RunFrames(5);
    log.TakeErrors("连接失败");
}

TEST_F(CubeLevelFlowTest, FromStageSixTheFirstLevelsEventIsNotSent) {
    GameDataManager::Instance().Userdata.stage_num = 6;
    EndLevel();
    EXPECT_THAT(heard, testing::ElementsAre(R"(star_destory {"level_id":6})", R"(level_end {"level_id":6})",
                                            R"(level_over {"level_id":6,"level_name":"关卡结束6"})"));
    RunFrames(5);
    log.TakeErrors("连接失败");
}

TEST_F(CubeLevelFlowTest, TheTilesLeftAtTheLevelsEndFlashAwayBeforeTheBanner) {
    board->GameBegin();
    engine.RunFor(3);
    const Ref<GameCubeCollect> tile = board->At({2, 5});
    ASSERT_TRUE(tile);
    board->GameOver();
    engine.RunFor(0.3);
    EXPECT_TRUE(tile) << "a tile flashes while its clip plays";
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
        heard.clear();
        board->bRestGame = false;
        board->StartGame();
        engine.RunFor(before);
        board->bRestGame = false;
        board->StartGame();
        engine.RunFor(1.35 + 3);
        EXPECT_EQ(board->obj_Cube->ChildCount(), 64) << before;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), R"(level_start {"level_id":3})"), before < 1 ? 1 : 2)
            << before;
        for (int x = 0; x < board->xColumn; ++x)
            for (int y = 1; y <= board->yRow; ++y)
                EXPECT_TRUE(board->At({x, y})) << x << "," << y;
        EXPECT_TRUE(board->bIsClick);
    }
    log.TakeErrors("连接失败");
}
