/*
 * Runs NetConfigTask through the task queue against the sandbox backend. A task takes its table
 * from configDic or asks the server for it, then reports success or failure through its two
 * callbacks. The tests follow the requests sent, the order of the callbacks and what the cache
 * holds afterwards. They also cover retries through the error dialog and a task destroyed before
 * its reply.
 */
#include "game/core/backend/NetConfigTask.h"

#include "framework/core/TaskQueue.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/CMessageConfigData.h"
#include "game/core/GeneralConfig.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"
#include "tests/framework/ui/ScreenTest.h"
#include "tests/game/core/backend/GameBackendTest.h"

namespace {

class NetConfigTaskTest : public ScreenTest<GameBackendTest> {
protected:
    // Queues a task whose callbacks write its name and outcome to `heard`. The name is captured by
    // value because the callbacks run long after this call has returned.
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
    // 7 marks the cached table, as a table from the server arrives with status 200; the status
    // heard tells where each came from.
    stale->status = 7;
    GameDataManager::Instance().configDic["GeneralConfig"] = stale;

    Queue<GeneralConfig>("GeneralConfig", false);
    Queue<GeneralConfig>("GeneralConfig", true);
    Queue<CMessageConfigData>("TextConfig", false);
    // The first dispatch deals with the cached table, the second sends for the overwrite task. The
    // third task must not have sent yet, which the single request proves.
    TaskQueue::Instance().Dispatch();
    TaskQueue::Instance().Dispatch();
    // The cached table was taken at once; the overwrite task sent alone and waits for its reply.
    EXPECT_EQ(requests.Take().size(), 1U);
    RunQueue();

    EXPECT_THAT(heard,
                testing::ElementsAre("GeneralConfig status 7", "GeneralConfig status 200", "TextConfig status 200"));
    const GameDataManager& data = GameDataManager::Instance();
    // The same pointer as before: the overwrite task passed its fresh table to the callback
    // without storing it. Only a table absent from the cache, like TextConfig, is added.
    EXPECT_EQ(data.GetGameConfigData<GeneralConfig>("GeneralConfig"), stale);
    ASSERT_NE(data.GetGameConfigData<CMessageConfigData>("TextConfig"), nullptr);
    EXPECT_FALSE(data.GetGameConfigData<CMessageConfigData>("TextConfig")->data.TextConfig.empty());
    EXPECT_EQ(log.Count("添加表格：TextConfig"), 1);
    EXPECT_EQ(log.Count("添加表格：GeneralConfig"), 0);
}

TEST_F(NetConfigTaskTest, AFailingTableGivesUpAfterFiveSendsWithOrWithoutItsDialog) {
    // The player retries at each dialog: five sends, four dialogs, then the task fails and the next one runs.
    int dialogs = 0;
    // The server has no table of this name, so each send fails; the type only says what a reply
    // would be read into.
    Queue<GeneralConfig>("NoSuchTable", false);
    Queue<GeneralConfig>("GeneralConfig", false);
    RunQueue([&] {
        const auto dialog = manager.GetUI<BreakOffPanelScreen>();
        if (!dialog)
            return;
        ++dialogs;
        const auto view = dialog->View<BreakOffPanelCtrl>();
        EXPECT_EQ(view->Txt_Tips->text, "当前网络错误，请稍后重试");
        // Pressing the button sends again. The fifth failure opens no dialog, so there is one
        // dialog fewer than there are sends.
        view->Begin_btn->onClick.Invoke();
    });
    EXPECT_EQ(log.Count(R"(Post:{"table_name":"NoSuchTable"})"), 5);
    EXPECT_EQ(dialogs, 4);
    EXPECT_THAT(heard, testing::ElementsAre("NoSuchTable failed", "GeneralConfig status 200"));

    // Another dialog is up, so the task's own cannot open: it sends again at once and still ends.
    heard.clear();
    // Stays open for the whole run, and nobody presses a button: RunQueue gets no callback this
    // time.
    manager.OpenCSUI("BreakOffPanelScreen",
                     std::make_shared<BreakOffPanelScreenParameter>("网络断开了", nullptr, nullptr));
    Queue<GeneralConfig>("NoSuchTable", false);
    Queue<GeneralConfig>("GeneralConfig", false);
    RunQueue();
    // The log still holds the five sends of the first half, so ten means five more.
    EXPECT_EQ(log.Count(R"(Post:{"table_name":"NoSuchTable"})"), 10);
    EXPECT_EQ(log.Count("cannot open over another one"), 4);
    EXPECT_THAT(heard, testing::ElementsAre("NoSuchTable failed", "GeneralConfig status 200"));
    // The text shows that the failing task neither replaced nor closed the dialog it found.
    EXPECT_EQ(manager.GetUI<BreakOffPanelScreen>()->View<BreakOffPanelCtrl>()->Txt_Tips->text, "网络断开了");
    log.TakeErrors("NoSuchTable");
}

TEST_F(NetConfigTaskTest, AReplyForATaskThatHasGoneIsDropped) {
    auto task = std::make_shared<NetConfigTask<CMessageConfigData>>("TextConfig", nullptr, nullptr, false);
    // False means that the task is not finished: its request is on the way and the table is not
    // there yet.
    EXPECT_FALSE(task->work());
    // Gives up the test's reference while the reply is outstanding; Settle then lets the reply
    // arrive with no task left to take it, so nothing may be cached or logged.
    task.reset();
    Settle();
    EXPECT_EQ(GameDataManager::Instance().GetGameConfigData<CMessageConfigData>("TextConfig"), nullptr);
    EXPECT_EQ(log.Count("添加表格：TextConfig"), 0);
}

} // namespace
