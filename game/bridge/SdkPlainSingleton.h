#pragma once

#include "engine/Engine.h"

#include <atomic>
#include <mutex>

/// The plain-object singleton that the bridge's two bases share. `Family` keeps their statics apart, so that
/// each base has its own slot and its own lock per type. T must be default-constructible by this class.
///
/// Any thread may read `Instance`. Another thread sees the object only once its `Init` has finished; a read from
/// inside `Init` on the same thread gives the object being set up. The engine's shutdown deletes the instance.
template <class T, class Family>
class SdkPlainSingleton {
public:
    SdkPlainSingleton(const SdkPlainSingleton&) = delete;
    SdkPlainSingleton& operator=(const SdkPlainSingleton&) = delete;
    virtual ~SdkPlainSingleton() = default;

    /// The one instance, made first when there is none. An exception from the constructor or from `Init` passes
    /// to the caller; after a failed `Init` the instance stays, and `Init` is not run again.
    static T& Instance() {
        if (T* ready = instance.load(std::memory_order_acquire))
            return *ready;
        const std::lock_guard lock(syncRoot);
        if (T* ready = instance.load(std::memory_order_relaxed))
            return *ready;
        if (initialising)
            return *initialising;
        return Create();
    }

    /// Makes the singleton now, when it does not exist yet.
    static void CreateInstance() { [[maybe_unused]] T& created = Instance(); }

    /// Runs `UnInit` on the instance, when there is one, then deletes it; the next read makes a new one.
    static void DestroyInstance() {
        const std::lock_guard lock(syncRoot);
        T* current = instance.load(std::memory_order_relaxed);
        if (!current)
            return;
        current->UnInit();
        instance.store(nullptr, std::memory_order_release);
        delete current;
    }

    /// Set-up, run once per instance, under the type's lock.
    virtual void Init() {}

    /// Tear-down, run only by `DestroyInstance`.
    virtual void UnInit() {}

protected:
    SdkPlainSingleton() = default;

private:
    static T& Create() {
        T* created = new T();
        initialising = created;
        try {
            created->Init();
        } catch (...) {
            Publish(created);
            throw;
        }
        Publish(created);
        return *created;
    }

    static void Publish(T* created) {
        initialising = nullptr;
        instance.store(created, std::memory_order_release);
        Engine::AtShutdown(&SdkPlainSingleton::DeleteAtShutdown);
    }

    static void DeleteAtShutdown() {
        const std::lock_guard lock(syncRoot);
        delete instance.exchange(nullptr, std::memory_order_acq_rel);
    }

    static inline std::atomic<T*> instance = nullptr;

    /// Guarded by `syncRoot`: the instance whose `Init` is running.
    static inline T* initialising = nullptr;
    static inline std::recursive_mutex syncRoot;
};
