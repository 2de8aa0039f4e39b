#include "framework/core/Scheduler.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/WaitForSecondsCache.h"

#include <algorithm>

// The callbacks may point into the scene, so the list is emptied before the engine goes.
REGISTER_AT_START_UP(Engine::AtEveryShutdown([] { Scheduler::StopAllCoroutine(); }));

std::shared_ptr<Scheduler> Scheduler::Get(Ref<Component> go, int time, float duration, Action<> cb) {
    std::shared_ptr<Scheduler> scheduler(new Scheduler);
    scheduler->_go = go;
    scheduler->_time = time;
    scheduler->_duration = duration * Time::Get().timeScale;
    scheduler->_cb = std::move(cb);
    // Schedulers whose host has gone can never run again; without this the list would grow with every one made.
    std::erase_if(s_container, [](const std::shared_ptr<Scheduler>& listed) { return !listed->_go; });
    s_container.push_back(scheduler);
    return scheduler;
}

std::shared_ptr<Scheduler> Scheduler::DaleyScheduler(float daley, Action<> cb) {
    std::shared_ptr<Scheduler> scheduler = Get(&CoroutineMgr::Instance(), 1, 0, std::move(cb));
    scheduler->SetDaley(daley).StartScheduler();
    return scheduler;
}

void Scheduler::StopAllCoroutine() {
    // A stop runs no callback, but the list is taken first all the same.
    const std::vector<std::shared_ptr<Scheduler>> all = std::exchange(s_container, {});
    for (const std::shared_ptr<Scheduler>& scheduler : all)
        scheduler->StopScheduler();
}

Scheduler& Scheduler::SetDaley(float d) {
    _daley = d;
    return *this;
}

Scheduler& Scheduler::SetComplate(Action<> action) {
    _complate = std::move(action);
    return *this;
}

Scheduler& Scheduler::StartScheduler() {
    if (isStart)
        return *this;
    if (!_go || !_go->Object().ActiveInHierarchy()) {
        Log::Warning("Scheduler go is not active");
        return *this;
    }
    if (std::ranges::find(s_container, shared_from_this()) == s_container.end())
        s_container.push_back(shared_from_this());
    _co = _go->StartRoutine(Run(shared_from_this()));
    isStart = true;
    return *this;
}

Scheduler& Scheduler::StopScheduler() {
    if (!isStart || !_go)
        return *this;
    _co.Stop();
    isStart = false;
    // A stopped scheduler leaves the list until it starts again, so that stopping many does not keep them all.
    std::erase(s_container, shared_from_this());
    return *this;
}

Routine Scheduler::Run(std::shared_ptr<Scheduler> self) {
    const Wait delay = WaitForSecondsCache::GetWaitForSeconds(self->_daley);
    co_await delay;
    for (int count = self->_time;;) {
        if (count > 0) {
            --count;
        } else if (count != -1) {
            self->_complate();
            std::erase(s_container, self);
            co_return;
        }
        self->_cb();
        const Wait interval =
            self->_duration > 0 ? WaitForSecondsCache::GetWaitForSeconds(self->_duration) : NextFrame();
        co_await interval;
    }
}
