#pragma once

#include "engine/scene/SceneObject.h"

#include <string_view>

/// Finds objects and components under one panel, for screens that look their parts up by name.
class UIFindobjTool {
public:
    explicit UIFindobjTool(Ref<SceneObject> panel) : activePanel(std::move(panel)) {}

    /// The first active object under the panel, the panel included, named `name`; empty, with a warning, when
    /// there is none.
    Ref<SceneObject> FindChildPelmo(std::string_view name) const;

    /// The panel's component of type T, added first when it has none.
    template <class T>
    Ref<T> GetOrAddComponent() const {
        return GetOrAdd<T>(*activePanel);
    }

    /// The same on the named child; empty when the child is missing.
    template <class T>
    Ref<T> GetOrAddComponentInChildren(std::string_view name) const {
        const Ref<SceneObject> child = FindChildPelmo(name);
        return child ? GetOrAdd<T>(*child) : nullptr;
    }

    Ref<SceneObject> activePanel;

private:
    template <class T>
    static Ref<T> GetOrAdd(SceneObject& object) {
        const Ref<T> found = object.GetComponent<T>();
        return found ? found : object.AddComponent<T>();
    }
};
