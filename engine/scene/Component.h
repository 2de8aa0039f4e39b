#pragma once

#include "engine/base/Action.h"
#include "engine/base/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include <concepts>
#include <type_traits>
#include <typeinfo>

/// Names the fields that a template may set and a copy takes over, after those of the base class.
#define COMPONENT_FIELDS(Base, ...)                                                                                    \
    void ListFields(FieldList& fieldList) override {                                                                   \
        Base::ListFields(fieldList);                                                                                   \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

/// A piece of behaviour on a scene object, which owns it.
///
/// The hooks run in this order. `Awake` runs once, as soon as the object is first active: for an active object
/// that is inside `AddComponent` or `Instantiate`, after every field of the copy has been set. `OnEnable` follows
/// it directly. `Start` runs once, at the beginning of the next frame; then `Update` and `LateUpdate` run every
/// frame. An exception in a hook is logged and goes no further.
class Component : public Referable {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::unique_ptr<Component>(new T);
    }

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Removes this component, and not its object, at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It ends when this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Changes whenever the routines started so far have to end.
    int RoutineEpoch() const { return routineEpoch; }

    virtual void ListFields(FieldList& fieldList) { fieldList.Add("enabled", enabled); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}

    // Reaching these two takes the component off the frame's lists, so an override must not call them.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }

    /// Also called once with false, after the scene has loaded.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnDisable() {}

    /// Runs only after `Awake` has. Handles to everything destroyed along with this still work here.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Runs the hooks that a change of activity calls for.
    void Reconcile();
    void Shutdown();

    SceneObject* object = nullptr;
    Factory factory = nullptr;
    int routineEpoch = 0;
    bool enabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isShutDown = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};

namespace ComponentCasts {

/// Whether components of the dynamic type are `target`s. `test` answers the first time that a pair is asked, and
/// the answer is kept, since it depends on the two types alone.
bool IsA(Component& component, const std::type_info& target, bool (*test)(Component&));

} // namespace ComponentCasts

/// The component as a `T`, or null, as `dynamic_cast` gives it. The frame's walks up and down the hierarchy ask
/// this thousands of times, so for a component class the answer is looked up by the dynamic type, or for a final
/// class found by comparing it.
template <class T>
T* ComponentAs(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (!std::derived_from<Plain, Component>)
        return dynamic_cast<T*>(component);
    else if (!component)
        return nullptr;
    else if constexpr (std::is_final_v<Plain>)
        return typeid(*component) == typeid(Plain) ? static_cast<T*>(component) : nullptr;
    else
        return ComponentCasts::IsA(*component, typeid(Plain),
                                   [](Component& tested) { return dynamic_cast<Plain*>(&tested) != nullptr; })
                   ? static_cast<T*>(component)
                   : nullptr;
}

/// Makes a component class available to templates under its name. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Type) REGISTER_AT_START_UP(ComponentRegistry::Add(typeid(Type), Component::Make<Type>))

/// Evaluates an expression before `main`.
#define REGISTER_AT_START_UP(...) REGISTER_AT_LINE(__LINE__, __VA_ARGS__)
#define REGISTER_AT_LINE(line, ...) REGISTER_AS(line, __VA_ARGS__)
#define REGISTER_AS(line, ...) [[maybe_unused]] static const bool registration##line = (__VA_ARGS__, true)

namespace ComponentRegistry {

void Add(const std::type_info& type, Component::Factory factory);

/// Null for an unknown name.
Component::Factory Find(std::string_view name);

} // namespace ComponentRegistry
