#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/board/CubeClearControl.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "game/screens/loading/LoadingPanelScreen.h"
#include "game/screens/redpacket/RedPacketPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

/// A level's end against the sandbox backend, with a player who has logged in.
class StageVerifyTest : public ScreenTest<GameBackendTest> {
protected:
    StageVerifyTest() {
        GetGameDataControl::Instance().InitData();
        Settle();
    }

    /// Gives the stage a score. The backend's clock is brought up to the game's first, so that the score's token,
    /// stamped with the game's time, is fresh however many frames the start-up took.
    void Score() {
        backendClock.Advance(Clock::Get().Now() - backendClock.Now());
        GetGameDataControl::Instance().AddScoreData(40);
        Settle();
    }

    void EndLevel() {
        board->GameOver();
        engine.RunFor(1.1);
        Settle();
    }

    Ref<SceneObject> boardObject = Assets::Get().Instantiate("CubeClearControl");
    Ref<CubeClearControl> board = boardObject->GetComponent<CubeClearControl>();
};

} // namespace

TEST_F(StageVerifyTest, APlayedStageOpensTheRedPacketWithTheReply) {
    const int stage = GameDataManager::Instance().Userdata.stage_num;
    Score();
    EndLevel();
    const auto redPacket = manager.GetUI<RedPacketPanelScreen>();
    ASSERT_TRUE(redPacket);
    // The red packet takes the amounts and the time of the reply, not the defaults of an empty one.
    const auto shown = redPacket->Param<RedPacketParam>();
    EXPECT_GT(shown->create_time, 0);
    EXPECT_GT(shown->reward, 0);
    GetGameDataControl::Instance().UpdatePlayerData();
    Settle();
    EXPECT_EQ(GameDataManager::Instance().Userdata.stage_num, stage + 1) << "the backend has passed the stage";
}

TEST_F(StageVerifyTest, ARefusedVerificationCanBeSentAgainOrRestartTheGame) {
    // Without a score the backend refuses the stage.
    EndLevel();
    EXPECT_FALSE(manager.IsHasUI<RedPacketPanelScreen>());
    RunFrames(30);
    auto dialog = manager.GetUI<BreakOffPanelScreen>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->View<BreakOffPanelCtrl>()->Txt_Tips->text, "当前网络错误，请稍后重试");

    // Sent again once the stage has a score, it goes through.
    Score();
    Tap(*dialog->View<BreakOffPanelCtrl>()->Object().FindDescendant("Begin_btn"));
    Settle();
    EXPECT_TRUE(manager.IsHasUI<RedPacketPanelScreen>());
    EXPECT_FALSE(manager.IsHasUI<BreakOffPanelScreen>());

    // Exit starts the game again from the loading screen.
    EndLevel();
    RunFrames(30);
    dialog = manager.GetUI<BreakOffPanelScreen>();
    ASSERT_TRUE(dialog);
    Tap(*dialog->View<BreakOffPanelCtrl>()->Object().FindDescendant("Exit_btn"));
    EXPECT_TRUE(manager.IsHasUI<LoadingPanelScreen>());
    EXPECT_EQ(log.Count("The stage verification failed"), 2);
    // No account SDK answers here: the login waits.
    log.TakeErrors("there is no Java class");
}
