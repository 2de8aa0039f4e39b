/*
 * Moves scene objects between use, a list of pending returns and the idle list. A delayed push
 * parks the object in `daleyPool` with its one-tick scheduler at the same index of
 * `schedulerList`; the tick drops that pair and hands the object to the immediate push. An index
 * found in one list is used in the other, so both must change together.
 */
#include "framework/core/PelmoPool.h"

#include "framework/core/PoolManager.h"
#include "framework/core/Scheduler.h"

#include <algorithm>

void PelmoPool::Push(Ref<SceneObject> go, ObjectAction disable) {
    if (!go)
        return;
    // A timer left running would push the object again later, perhaps after `Pop` had handed it
    // out.
    CancelDelayedReturn(go);
    if (std::ranges::find(pool, go) == pool.end())
        pool.push_back(go);
    go->SetActive(false);
    disable(go);
}

void PelmoPool::Push(Ref<SceneObject> go, float daley, ObjectAction disable) {
    if (!go || std::ranges::find(pool, go) != pool.end() || std::ranges::find(daleyPool, go) != daleyPool.end())
        return;
    const auto returnLater = Weak([this, go, disable] { FinishDelayedReturn(go, disable); });
    daleyPool.push_back(go);
    schedulerList.push_back(Scheduler::Get(&PoolManager::Instance(), 1, 0, returnLater));
    schedulerList.back()->SetDaley(daley).StartScheduler();
}

Ref<SceneObject> PelmoPool::Pop(ObjectAction enable) {
    // Destroyed entries are dropped only from the back: with a live A below two destroyed ones,
    // both go and A is reused.
    while (!pool.empty() && !pool.back())
        pool.pop_back();
    Ref<SceneObject> go;
    if (pool.empty()) {
        go = Instantiate(torbel);
    } else {
        go = pool.back();
        pool.pop_back();
    }
    go->SetActive(true);
    enable(go);
    return go;
}

int PelmoPool::Count() const {
    return static_cast<int>(std::ranges::count_if(pool, [](const Ref<SceneObject>& go) { return bool(go); }));
}

void PelmoPool::Clear(bool clearDaley) {
    for (const Ref<SceneObject>& go : pool)
        if (go)
            go->Destroy();
    pool.clear();
    if (!clearDaley)
        return;
    // Stopped while still listed, so that no tick pushes an object destroyed below.
    for (const std::shared_ptr<Scheduler>& scheduler : schedulerList)
        scheduler->StopScheduler();
    for (const Ref<SceneObject>& go : daleyPool)
        if (go)
            go->Destroy();
    schedulerList.clear();
    daleyPool.clear();
}

void PelmoPool::CancelDelayedReturn(const Ref<SceneObject>& go) {
    const auto pending = std::ranges::find(daleyPool, go);
    if (pending == daleyPool.end())
        return;
    const auto index = pending - daleyPool.begin();
    schedulerList[static_cast<size_t>(index)]->StopScheduler();
    schedulerList.erase(schedulerList.begin() + index);
    daleyPool.erase(pending);
}

void PelmoPool::FinishDelayedReturn(Ref<SceneObject> go, const ObjectAction& disable) {
    // Entries of destroyed objects go too: nothing is left for their returns to do.
    for (size_t index = daleyPool.size(); index-- > 0;) {
        if (!daleyPool[index] || daleyPool[index] == go) {
            daleyPool.erase(daleyPool.begin() + static_cast<std::ptrdiff_t>(index));
            schedulerList.erase(schedulerList.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // The pair is already gone, so the cancel inside `Push` finds nothing and does not stop the
    // scheduler whose tick is running.
    if (go)
        Push(go, disable);
}
