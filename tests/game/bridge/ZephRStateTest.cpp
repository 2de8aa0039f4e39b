#include "game/bridge/ZephRState.h"

#include "framework/core/TaskQueue.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/feature/FunctionOpenControl.h"
#include "game/screens/tutorial/GuideAndFunctionManger.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

class ZephRStateTest : public GameBackendTest {
protected:
    void RunQueue() {
        TaskQueue& queue = TaskQueue::Instance();
        for (int frame = 0; frame < 600 && (queue.CurrentTask() || queue.WaitingCount() > 0); ++frame) {
            queue.Dispatch();
            RunFrames(1);
        }
    }
};

} // namespace

TEST_F(ZephRStateTest, TheKnownEcpmIsUploadedAndThenEveryTableIsFetchedAgain) {
    // The backend knows the player once the login post has made it.
    GetGameDataControl::Instance().InitData();
    Settle();
    requests.Take();
    ZephRState::OnEcpm(12.5);
    Settle();
    RunQueue();
    std::vector<std::string> expected{"POST /api/v1/wechat_user/update_ecpm"};
    expected.resize(10, "POST /api/backend/game_config_messages/gain_rules");
    EXPECT_EQ(requests.Take(), expected);
    EXPECT_EQ(log.Count("UpdateConfig+更新所有配置表"), 1);
    EXPECT_FALSE(FunctionOpenControl::Instance().FunctionrParamDic.empty());
    EXPECT_FALSE(GuideAndFunctionManger::Instance().freshGuideConfig.data.FreshGuideConfig.empty());
}
