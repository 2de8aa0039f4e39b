#include "game/bridge/LoadMgr.h"

#include "engine/assets/Assets.h"
#include "framework/core/EventManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/SdkMain.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"

namespace {

using LoadMgrTest = ScreenTest<>;

} // namespace

TEST_F(LoadMgrTest, MakesTheSdkStartUpObjectAndShowsTheNetworkDialogWhenTheNetworkGoes) {
    LoadMgr::CreateInstance();
    EXPECT_TRUE(SdkMain::Existing());
    EXPECT_FALSE(GameUIManager::Instance().GetUI<BreakOffPanelScreen>());
    EventManager::OnNotReachable.BroadcastMessage();
    RunFrames(30);
    const auto dialog = GameUIManager::Instance().GetUI<BreakOffPanelScreen>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->View<BreakOffPanelCtrl>()->Txt_Tips->text, "当前网络错误，请检查网络后重试");
}
