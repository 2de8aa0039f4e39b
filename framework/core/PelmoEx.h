#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/OrvaneLayerMask.h"

class Button;
class Toggle;

/// Helpers on scene objects and components that screens use everywhere. Main thread only.
namespace PelmoEx {

/// True when any of the handles or pointers is empty.
template <class... Handles>
bool IsNull(const Handles&... list) {
    return (... || !list);
}

/// Activates or deactivates the component's object; does nothing when the component is gone.
void SetActiveEx(const Ref<Component>& component, bool b);

/// Whether the component's object is itself active; false when the component is gone.
bool GetActiveEx(const Ref<Component>& component);

/// Puts the object on the layer; with `isChild`, every object below it too. Throws when the engine has no
/// layer of that name.
void SetLayer(SceneObject& go, EOrvaneLayer layer, bool isChild);

/// Puts every object below this one on the layer, depth first.
void SetChildLayer(SceneObject& parent, EOrvaneLayer layer);

/// The component's transform when it is a rectangle; null for a plain transform or a component that is gone.
Transform* rectTransform(const Ref<Component>& component);

/// Ends every routine of the object's first component, when it has one.
void StopAllCoroutines(SceneObject& go);

/// Kills, without completing them, the tweens of each child of the object and then its own.
void StopTwindle(SceneObject& go);

/// Re-parents the object and keeps its world placement.
void SetParent(SceneObject& go, const Ref<SceneObject>& parent);

/// Both destroy every child at the end of the frame.
void RemoveChild(SceneObject& parent);
void DelChildren(SceneObject& parent);

/// The world (x, y) of the rectangle's bottom-left corner, then of its top-right one; zero for an object that is
/// no rectangle.
Vec4 GetWorldCorners(const SceneObject& go);

/// A button has one click action: removes the click listeners added so far, then adds `action`. The methods that
/// its template binds stay. Nothing for a button that is gone.
void AddListener(const Ref<Button>& button, Action<> action);

/// The same for a toggle's value-changed listeners.
void AddListener(const Ref<Toggle>& toggle, Action<bool> action);

/// Greys the image on the object (`UIGrey`, added when missing), or takes the grey off again.
void SetGrey(SceneObject& go, bool isApply);

/// The object's component of type T, added when missing.
template <std::derived_from<Component> T>
Ref<T> AddAndGetComponent(SceneObject& go) {
    const Ref<T> found = go.GetComponent<T>();
    return found ? found : go.AddComponent<T>();
}

/// Destroys the object's component of type T at the end of the frame, when it has one.
template <std::derived_from<Component> T>
void RemoveComponent(SceneObject& go) {
    if (const Ref<T> found = go.GetComponent<T>())
        found->Destroy();
}

} // namespace PelmoEx
