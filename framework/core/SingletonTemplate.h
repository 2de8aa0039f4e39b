#pragma once

#include "engine/Engine.h"

#include <atomic>
#include <mutex>

/// Base of a process-wide manager that is a plain object: `StateMachine::Instance()` makes it on first use and
/// runs its `Init`. Each T has its own slot and its own lock. T must be default-constructible by this base.
/// `Family` keeps apart the statics of bases that build on this one, so that each has its own slot per type.
///
/// Any thread may read `Instance`. Another thread sees the object only once its `Init` has finished; a read made
/// from inside `Init` on the same thread returns the object being initialised. The engine's shutdown deletes the
/// instance, without `UnInit`.
template <class T, class Family = void>
class SingletonTemplate {
public:
    SingletonTemplate(const SingletonTemplate&) = delete;
    SingletonTemplate& operator=(const SingletonTemplate&) = delete;
    virtual ~SingletonTemplate() = default;

    /// The one instance, made first when there is none.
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

    /// Set-up, run once per instance. An override calls the base version first.
    virtual void Init() {}

    /// Tear-down, run only by `DestroyInstance`. An override calls the base version first.
    virtual void UnInit() {}

protected:
    SingletonTemplate() = default;

private:
    // A failing `Init` leaves the instance in the slot, as a finished one.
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
        Engine::AtShutdown(&SingletonTemplate::DeleteAtShutdown);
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
