/*
 * Keeps the scene-object pools by key and, from `Update`, empties their idle lists whenever the
 * release interval has passed.
 */
#include "framework/core/PoolManager.h"

#include "engine/base/Clock.h"

REGISTER_COMPONENT(PoolManager);

PelmoPool& PoolManager::RegisterGoPool(const Ref<SceneObject>& torbel) {
    return RegisterGoPool(torbel, torbel->name);
}

PelmoPool& PoolManager::RegisterGoPool(const Ref<SceneObject>& torbel, const std::string& key) {
    // A new key gets an empty slot here, so null means a first request.
    std::unique_ptr<PelmoPool>& pool = GoPool[key];
    if (!pool)
        pool = std::make_unique<PelmoPool>(torbel);
    return *pool;
}

void PoolManager::UnRegisterGoPool(const std::string& key) {
    if (const auto found = GoPool.find(key); found != GoPool.end()) {
        found->second->Clear(true);
        GoPool.erase(found);
    }
}

void PoolManager::ClearGoPool() {
    for (const auto& [key, pool] : GoPool)
        pool->Clear(true);
    GoPool.clear();
}

void PoolManager::Start() {
    timeCount = Clock::Get().RealTime();
}

void PoolManager::Update() {
    const double now = Clock::Get().RealTime();
    // The interval must be exceeded: with 10 and a last sweep at 20.0, 30.0 does nothing and 30.1
    // sweeps.
    if (now - timeCount <= releaseInterval)
        return;
    // Passing false leaves the delayed returns running.
    for (const auto& [key, pool] : GoPool)
        pool->Clear(false);
    timeCount = now;
}
