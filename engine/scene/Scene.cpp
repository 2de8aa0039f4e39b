/*
 * Runs the components' frame hooks and carries out delayed destruction. Started components move
 * from the `starting` queue to the two update lists, which hold handles, so one destroyed
 * meanwhile is skipped and later dropped. Destruction waits in two doomed lists until
 * `FlushDestroyed` shuts the components down, ends the handles and removes the objects.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

int CountDescendants(const SceneObject& object) {
    int count = object.ChildCount();
    for (const auto& child : object.Children())
        count += CountDescendants(*child);
    return count;
}

} // namespace

Scene::Scene() : root(new SceneObject("")), templateRoot(new SceneObject("")) {
    root->activeInHierarchy = true;
}

Scene::~Scene() {
    Clear();
}

int Scene::ObjectCount() const {
    return CountDescendants(*root);
}

int Scene::LayerNumber(std::string_view name) const {
    const auto found = std::ranges::find(layerNames, name);
    // An empty name gives -1 even if the list has an empty entry.
    return name.empty() || found == layerNames.end() ? -1 : static_cast<int>(found - layerNames.begin());
}

std::string Scene::LayerName(int number) const {
    // A negative number turns into a huge `size_t` in the cast, so -1 also gives the empty name.
    return static_cast<size_t>(number) < layerNames.size() ? layerNames[number] : "";
}

void Scene::StartComponents() {
    // A component made by another's `Start` joins the list and starts in the same pass.
    for (size_t index = 0; index < starting.size(); ++index) {
        Component* component = starting[index].Get();
        // The order of the tests matters: a component that is not running leaves the queue with
        // `isStarted` still false, so `Reconcile` queues it again when it is next enabled. One
        // queued twice starts once.
        if (!component || !component->isRunning || std::exchange(component->isStarted, true))
            continue;
        updating.emplace_back(component);
        lateUpdating.emplace_back(component);
        RunGuarded([component] { component->Start(); });
    }
    starting.clear();
}

void Scene::Update() {
    RunHook(updating, &Component::Update, &Component::hasUpdate);
}

void Scene::LateUpdate() {
    RunHook(lateUpdating, &Component::LateUpdate, &Component::hasLateUpdate);
}

// The base hooks clear the flag that `isOverridden` points to, so a component without an override
// is called once and then dropped. A disabled one stays listed, ready to run again.
void Scene::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*isOverridden) {
    for (const Ref<Component>& handle : list)
        if (Component* component = handle.Get(); component && component->isRunning)
            RunGuarded([&] { (component->*hook)(); });
    std::erase_if(list, [&](const Ref<Component>& handle) { return !handle || !(handle.Get()->*isOverridden); });
}

// Hooks and destructors may doom more objects, so the lists are walked by index.
void Scene::FlushDestroyed() {
    // Shutting down an object may doom components after their list was emptied, so both lists are
    // gone through until neither has entries.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (size_t index = 0; index < doomedComponents.size(); ++index) {
            if (Component* component = doomedComponents[index].Get()) {
                component->Shutdown();
                auto& siblings = component->object->components;
                const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                // Taken out of the list before it is destroyed at the end of this block, so its
                // destructor finds the list already without it.
                const std::unique_ptr<Component> removed = std::move(*place);
                siblings.erase(place);
            }
        }
        doomedComponents.clear();
        for (size_t index = 0; index < doomedObjects.size(); ++index) {
            if (SceneObject* object = doomedObjects[index].Get()) {
                // The whole subtree shuts down before any handle in it expires, which lets each
                // `OnDestroy` still reach the others.
                Shutdown(*object);
                Expire(*object);
                object->Detach();
            }
        }
        doomedObjects.clear();
    }
}

void Scene::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : FindAll<Component>())
        if (component->isRunning)
            RunGuarded([&] { component->OnApplicationPause(isPaused); });
}

void Scene::Clear() {
    // The count is read anew each time, since hooks run by the flush may add or remove objects.
    while (root->ChildCount() > 0) {
        root->children.back()->Destroy();
        FlushDestroyed();
    }
}

void Scene::Shutdown(SceneObject& object) {
    // Walked by index because `OnDisable` and `OnDestroy` may add components or children, which
    // would invalidate iterators.
    for (size_t index = 0; index < object.components.size(); ++index)
        object.components[index]->Shutdown();
    for (size_t index = 0; index < object.children.size(); ++index)
        Shutdown(*object.children[index]);
}

void Scene::Expire(SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components)
        component->Expire();
    for (const auto& child : object.children)
        Expire(*child);
}
