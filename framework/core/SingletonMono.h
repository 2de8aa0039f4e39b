#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

#include <atomic>
#include <mutex>

/// Base of a manager that is a component on a scene object of its own, named after the class. The first read of
/// `Instance` makes the object; a copy placed in a scene becomes the instance through its own `Awake` when none
/// exists yet, and stays inert otherwise. An instance whose object has been destroyed counts as absent. Each T has
/// its own slot and its own lock; `Family` keeps apart the statics of bases that build on this one.
///
/// Only the main thread may make, destroy or set up the instance. Once it exists, any thread may read `Instance`:
/// that read touches only an atomic pointer, which is set after `Init` and cleared before the object goes.
template <class T, class Family = void>
class SingletonMono : public Component {
public:
    /// The one instance, made first when there is none; its `Init` has run. Do not keep the reference beyond
    /// the current callback: hold a `Ref` instead.
    static T& Instance() {
        if (T* ready = published.load(std::memory_order_acquire))
            return *ready;
        const std::lock_guard lock(syncRoot);
        if (T* live = instance.Get())
            return *live;
        // Active copies that have not become the instance, such as one whose creation hook has not run, make way.
        for (const Ref<T>& stray : Scene::Get().FindAll<T>())
            stray->Object().Destroy();
        const Ref<T> created = SceneObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
        if (!instance)
            instance = created;
        return *instance;
    }

    /// The instance when it exists and is set up, else null; never makes one. Any thread may call this.
    static T* Existing() { return published.load(std::memory_order_acquire); }

    /// Makes the singleton now, when it does not exist yet.
    static void CreateInstance() { [[maybe_unused]] T& created = Instance(); }

    /// Runs `UnInit` on the instance, when there is one, and destroys its object at the end of the frame. The
    /// next read makes a new one. No other thread may be using the instance.
    static void DestroyInstance() {
        const Ref<T> current = instance;
        if (!current)
            return;
        published.store(nullptr, std::memory_order_release);
        current->UnInit();
        if (current)
            current->Object().Destroy();
        instance = nullptr;
    }

    /// Set-up, run once per instance. An override calls the base version first.
    virtual void Init() {}

    /// Tear-down, run only by `DestroyInstance`. An override calls the base version first.
    virtual void UnInit() {}

protected:
    /// The first copy becomes the instance and is set up; later ones do nothing.
    void Awake() final {
        if (instance)
            return;
        instance = static_cast<T*>(this);
        Object().name = TypeName(typeid(T));
        Init();
        published.store(static_cast<T*>(this), std::memory_order_release);
    }

    void OnDestroy() final {
        T* self = static_cast<T*>(this);
        published.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    }

private:
    /// Main thread only.
    static inline Ref<T> instance;
    static inline std::atomic<T*> published = nullptr;
    static inline std::recursive_mutex syncRoot;
};
