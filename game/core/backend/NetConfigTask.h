#pragma once

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "framework/core/GameConfigRequset.h"
#include "framework/core/ITask.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/dialog/BreakOffPanelScreen.h"

#include <memory>

/// The serial download of one server table on the task queue. A cached table is taken as it is unless
/// `bCover` is set. A failed request asks the player to retry, or sends again at once when the retry dialog
/// cannot open; the fifth failed send gives up, and the task
/// completes as failed. A reply joins the cache only when the cache has no copy of the table, so with `bCover`
/// the fresh copy reaches only this task's callback. A reply or a retry that comes after the task has gone does
/// nothing. Make it with `std::make_shared`; main thread only.
template <class T>
class NetConfigTask final : public ITask, public LogicObject {
public:
    /// The most requests that one task sends.
    static constexpr int maxSends = 5;

    static inline const std::string retryText = "当前网络错误，请稍后重试";

    std::string configName;

    /// The table handed on at the end; none until a reply or a cache hit.
    std::shared_ptr<T> t;

    /// The request phase is over: a reply arrived, or the task gave up.
    bool isFinish = false;

    /// A request is in flight or answered; the retry choice clears it.
    bool isDone = false;
    Action<std::shared_ptr<T>> onResponse;
    Action<> onfail;

    /// How many requests were sent.
    int count = 0;

    /// Fetch even when the table is cached.
    bool bCover = false;

    NetConfigTask(std::string configName, Action<std::shared_ptr<T>> onResponse, Action<> onfail, bool bCover)
        : configName(std::move(configName)), onResponse(std::move(onResponse)), onfail(std::move(onfail)),
          bCover(bCover) {}

    bool work() override {
        std::map<std::string, std::shared_ptr<BaseConfig>>& cache = GameDataManager::Instance().configDic;
        if (const auto cached = cache.find(configName); cached != cache.end() && !bCover) {
            t = std::dynamic_pointer_cast<T>(cached->second);
            return true;
        }
        if (!isDone) {
            Send();
            isDone = true;
            ++count;
        }
        return isFinish;
    }

    /// Hands the table to `onResponse`, or calls `onfail` when there is none.
    void workComplate() override {
        if (t)
            onResponse(t);
        else
            onfail();
    }

private:
    void Send() {
        GameConfigRequset request;
        request.table_name = configName;
        NetTool::PostAsync<GameConfigRequset, T>(
            NetToolConst::GAME_CONFIG, request, Action<const T&>(this, &NetConfigTask::OnReply),
            Action<const std::string&>(Weak([this](const std::string&) { OnFail(); })));
    }

    void OnReply(const T& table) {
        t = std::make_shared<T>(table);
        isFinish = true;
        std::map<std::string, std::shared_ptr<BaseConfig>>& cache = GameDataManager::Instance().configDic;
        if (!cache.contains(configName)) {
            cache.emplace(configName, t);
            Log::Info("添加表格：{0}", configName);
        }
    }

    void OnFail() {
        if (count >= maxSends) {
            isFinish = true;
            return;
        }
        GameUIManager& ui = GameUIManager::Instance();
        // A dialog that is already up would drop this one's actions, and the task would wait for good for a
        // choice that never comes: it sends again instead.
        if (ui.IsHasUI<BreakOffPanelScreen>()) {
            Log::Warning("The retry dialog for the table {0} cannot open over another one; sending again", configName);
            isDone = false;
            return;
        }
        const Action<> retry = Weak([this] { isDone = false; });
        const Action<> exit([] { Engine::Get().Quit(); });
        ui.OpenCSUI("BreakOffPanelScreen", std::make_shared<BreakOffPanelScreenParameter>(retryText, retry, exit));
        if (!ui.IsHasUI<BreakOffPanelScreen>()) {
            Log::Warning("The retry dialog for the table {0} did not open; sending again", configName);
            isDone = false;
        }
    }
};
