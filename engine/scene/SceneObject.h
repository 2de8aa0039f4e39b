#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// A node of the scene. Its parent owns it; everything else holds a `Ref`.
class SceneObject final : public Referable {
public:
    std::string name;
    std::string tag;

    /// Which cameras see the object: 0 to 31, named by `Scene::LayerNumber`.
    int layer = 0;

    Transform transform{*this};

    /// A new active object, at the top level when there is no parent. It takes its parent's layer.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    /// Destroys the object with everything below it at the end of the frame.
    void Destroy();

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    /// Runs the components' hooks at once. Deactivating ends their routines.
    void SetActive(bool isActive);

    /// Null at the top level.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }

    /// Makes this the last child. Without `keepWorldPlacement` the local values stay and the object moves.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);

    /// In drawing order. Do not add, move or reorder children while walking this.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }

    /// Empty when there is no such child.
    Ref<SceneObject> Child(int index) const;

    int SiblingIndex() const;

    /// The index is clamped to the siblings that there are.
    void SetSiblingIndex(int index);

    /// The object at a path of child names, such as "card/title"; inactive ones count.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The nearest object below this one whose path ends in the given name or path.
    Ref<SceneObject> FindDescendant(std::string_view pathEnd) const;

    /// The names from the top level down, joined by "/".
    std::string Path() const;

    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(Component::Make<T>));
    }

    Component& AddComponent(Component::Factory factory);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be a plain interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : components)
            if (auto* found = ComponentAs<T>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    /// On this object or, depth first, below it. Inactive children are passed over unless asked for.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if (includeInactive || (*child)->activeSelf)
                found = (*child)->GetComponentInChildren<T>(includeInactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const auto& component : components)
            if (auto* match = ComponentAs<T>(component.get()))
                found.emplace_back(match);
        for (const auto& child : children)
            if (includeInactive || child->activeSelf)
                for (Ref<T>& match : child->GetComponentsInChildren<T>(includeInactive))
                    found.push_back(std::move(match));
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

private:
    friend class Scene;
    friend Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent);

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(Component::Factory factory);
    std::unique_ptr<SceneObject> CopyStructure(CopyMap& map) const;
    void CopyFieldsFrom(const SceneObject& source, const CopyMap& map);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true;
    bool activeInHierarchy = false;
};

/// A deep copy of an object or a template, with its local placement, as the last child of `parent`. References
/// that pointed into the source point into the copy. The creation hooks have run when this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent = {});

/// Copies the component's whole object and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& source, Ref<SceneObject> parent = {}) {
    return Instantiate(&source->Object(), parent)->template GetComponent<T>();
}

/// What each object and component of a source became in its copy.
class CopyMap {
public:
    void Add(const Referable& source, Referable& copy) { pairs.emplace_back(&source, &copy); }

    /// Anything outside the source stands for itself.
    Referable* operator()(Referable* source) const;

private:
    std::vector<std::pair<const Referable*, Referable*>> pairs;
};

/// Finds the node that a template names: "@address" is the root of another template, "." the node itself, and
/// anything else the end of a path, looked for below the node first and then ever further out. Throws `JsonError`.
SceneObject& ResolveNode(std::string_view reference, const ReadContext& context);

[[noreturn]] void ThrowMissingComponent(const SceneObject& node, const std::type_info& type);

/// A reference that a template leaves out is bound to the node below that is named after the field, if any.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReadContext& context) {
        value = json.AsString().empty() ? nullptr : On(ResolveNode(json.AsString(), context));
    }

    static void Bind(Ref<T>& value, std::string_view name, const ReadContext& context) {
        if (const Ref<SceneObject> node = value ? nullptr : context.node->FindDescendant(name))
            value = On(*node);
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) { to = static_cast<T*>(map(from.Get())); }

private:
    static T* On(SceneObject& node) {
        if constexpr (std::same_as<T, SceneObject>)
            return &node;
        else if (T* component = node.FindComponent<T>())
            return component;
        else
            ThrowMissingComponent(node, typeid(T));
    }
};
