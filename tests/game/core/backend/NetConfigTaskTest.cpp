#include "game/core/backend/NetConfigTask.h"

#include "framework/core/TaskQueue.h"
#include "game/core/CMessageConfigData.h"
#include "game/core/GeneralConfig.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

class NetConfigTaskTest : public GameBackendTest {
protected:
    /// Dispatches the queue once per frame until it is empty, 600 frames at most.
    void RunQueue() {
        TaskQueue& queue = TaskQueue::Instance();
        for (int frame = 0; frame < 600 && (queue.CurrentTask() || queue.WaitingCount() > 0); ++frame) {
            queue.Dispatch();
            RunFrames(1);
        }
    }

    template <class T>
    void Queue(const std::string& name, bool bCover) {
        TaskQueue::Instance().PushTask(
            std::make_shared<NetConfigTask<T>>(name, Action<std::shared_ptr<T>>([this, name](std::shared_ptr<T> table) {
                                                   heard.push_back(name + " status " + std::to_string(table->status));
                                               }),
                                               Action<>([this, name] { heard.push_back(name + " failed"); }), bCover));
    }

    std::vector<std::string> heard;
};

TEST_F(NetConfigTaskTest, TasksFetchOneAtATimeAndTheOverwriteFlagLeavesTheCacheAlone) {
    auto stale = std::make_shared<GeneralConfig>();
    stale->status = 7;
    GameDataManager::Instance().configDic["GeneralConfig"] = stale;

    Queue<GeneralConfig>("GeneralConfig", false);
    Queue<GeneralConfig>("GeneralConfig", true);
    Queue<CMessageConfigData>("TextConfig", false);
    TaskQueue::Instance().Dispatch();
    TaskQueue::Instance().Dispatch();
    // The cached table was taken at once; the overwrite task sent alone and waits for its reply.
    EXPECT_EQ(requests.Take().size(), 1U);
    RunQueue();

    EXPECT_THAT(heard,
                testing::ElementsAre("GeneralConfig status 7", "GeneralConfig status 200", "TextConfig status 200"));
    const GameDataManager& data = GameDataManager::Instance();
    EXPECT_EQ(data.GetGameConfigData<GeneralConfig>("GeneralConfig"), stale);
    ASSERT_NE(data.GetGameConfigData<CMessageConfigData>("TextConfig"), nullptr);
    EXPECT_FALSE(data.GetGameConfigData<CMessageConfigData>("TextConfig")->data.TextConfig.empty());
    EXPECT_EQ(log.Count("添加表格：TextConfig"), 1);
    EXPECT_EQ(log.Count("添加表格：GeneralConfig"), 0);
}

TEST_F(NetConfigTaskTest, AFailingTableGivesUpAfterFiveSendsWithOrWithoutItsDialog) {
    struct Case {
        bool canOpen;
        int dialogs;
    };
    for (const Case& test : {Case{true, 4}, Case{false, 0}}) {
        SCOPED_TRACE(test.canOpen);
        int dialogs = 0;
        BackendLinks::Get().OpenBreakOffPanel = [&dialogs, test](const std::string& text, Action<> ok, Action<>) {
            EXPECT_EQ(text, "当前网络错误，请稍后重试");
            if (!test.canOpen)
                return false;
            ++dialogs;
            ok();
            return true;
        };
        heard.clear();
        const int sendsBefore = log.Count(R"(Post:{"table_name":"NoSuchTable"})");
        Queue<GeneralConfig>("NoSuchTable", false);
        Queue<GeneralConfig>("GeneralConfig", false);
        RunQueue();

        EXPECT_EQ(log.Count(R"(Post:{"table_name":"NoSuchTable"})") - sendsBefore, 5);
        EXPECT_EQ(dialogs, test.dialogs);
        // The failed table did not hold up the one behind it, which the first case fetched and cached.
        EXPECT_THAT(heard, testing::ElementsAre("NoSuchTable failed", "GeneralConfig status 200"));
        log.TakeErrors("NoSuchTable");
    }
}

} // namespace
