/*
 * Drives a component through its life and keeps the factories by type name. `Reconcile` compares
 * the activity that the flags and the object call for with `isRunning`, and runs the hooks for the
 * difference; `SetEnabled` and `Shutdown` both work by changing a flag and calling it. `Start` is
 * left to the scene's queue.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

#include <map>
#include <unordered_map>

namespace {

// Registrations run before `main`, from several source files in no fixed order, so the map is
// built at its first use.
auto& Factories() {
    static std::map<std::string, Component::Factory, std::less<>> factories;
    return factories;
}

struct TypePairHash {
    size_t operator()(const std::pair<const std::type_info*, const std::type_info*>& pair) const {
        const std::hash<const void*> hash;
        return hash(pair.first) * 31 + hash(pair.second);
    }
};

} // namespace

bool ComponentCasts::IsA(Component& component, const std::type_info& target, bool (*test)(Component&)) {
    // Keyed by the objects' addresses: a type met under two addresses merely takes two entries.
    thread_local std::unordered_map<std::pair<const std::type_info*, const std::type_info*>, bool, TypePairHash>
        answers;
    const auto [answer, isNew] = answers.try_emplace({&typeid(component), &target}, false);
    if (isNew)
        answer->second = test(component);
    return answer->second;
}

Transform& Component::GetTransform() const {
    return object->transform;
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    Reconcile();
}

void Component::Destroy() {
    Scene::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Get().Start(*this, std::move(routine));
}

void Component::Reconcile() {
    if (!isAwake && !isShutDown && object->ActiveInHierarchy()) {
        isAwake = true;
        RunGuarded([this] { Awake(); });
    }
    // Worked out after `Awake`, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = enabled && !isShutDown && object->ActiveInHierarchy();
    // The new state is stored before the hook runs, so a nested call from inside the hook sees it
    // and does not repeat the hook.
    if (std::exchange(isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun && !isStarted)
        Scene::Get().StartLater(*this);
    RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(isShutDown, true))
        return;
    // With `isShutDown` set this can only switch off, so a running component gets `OnDisable`
    // before `OnDestroy`.
    Reconcile();
    if (isAwake)
        RunGuarded([this] { OnDestroy(); });
}

void ComponentRegistry::Add(const std::type_info& type, Component::Factory factory) {
    Factories().emplace(TypeName(type), factory);
}

Component::Factory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}
