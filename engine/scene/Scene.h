#pragma once

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"

/// Owns every object and calls the components' hooks. One scene lasts for the whole run.
class Scene : public Service<Scene> {
public:
    Scene();

    /// Destroys every object, hooks included.
    ~Scene();

    /// The nameless object whose children are the top-level objects.
    SceneObject& Root() { return *root; }

    /// The same for templates, which are never active.
    SceneObject& TemplateRoot() { return *templateRoot; }

    /// Every `T` on an active object.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return root->GetComponentsInChildren<T>();
    }

    int ObjectCount() const;

    /// A layer's number is its place in the list.
    void NameLayers(std::vector<std::string> names) { layerNames = std::move(names); }

    /// -1 for an unknown name.
    int LayerNumber(std::string_view name) const;

    /// Empty for a layer without a name.
    std::string LayerName(int number) const;

    // The phases of a frame, for the frame loop.
    void StartComponents();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void NotifyPause(bool isPaused);

    /// Destroys every object now; for the end of the run.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    void StartLater(Component& component) { starting.emplace_back(&component); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(&object); }
    static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*isOverridden);
    static void Shutdown(SceneObject& object);
    static void Expire(SceneObject& object);

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<SceneObject> templateRoot;
    std::vector<std::string> layerNames{"Default"};
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Component*> reconciling;
};
