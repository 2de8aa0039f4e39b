#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

#include <mutex>

/// Base of a manager that is a component on a scene object of its own, named after the class. The first read of
/// `Instance` makes the object; a copy placed in a scene becomes the instance through its own `Awake` when none
/// exists yet, and stays inert otherwise. An instance whose object has been destroyed counts as absent.
/// Main thread only.
template <class T>
class SingletonMono : public Component {
public:
    /// The one instance, made first when there is none; its `Init` has run. Do not keep the reference beyond
    /// the current callback: hold a `Ref` instead.
    static T& Instance() {
        if (T* live = instance.Get())
            return *live;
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

    /// Makes the singleton now, when it does not exist yet.
    static void CreateInstance() { [[maybe_unused]] T& created = Instance(); }

    /// Runs `UnInit` on the instance, when there is one, and destroys its object at the end of the frame. The
    /// next read makes a new one.
    static void DestroyInstance() {
        const Ref<T> current = instance;
        if (!current)
            return;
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
    }

private:
    static inline Ref<T> instance;
    static inline std::recursive_mutex syncRoot;
};
