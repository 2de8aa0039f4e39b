#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

/// An event to which a template can bind methods, which run before the listeners:
/// `onClick="Launcher:NewLaunch.GameOver"` names a node, and a method registered for a component on it.
class SceneEvent : public Event<> {
public:
    struct Method {
        Component* (*find)(const SceneObject& node);
        void (*call)(Component& component);
    };

    template <class T, auto method>
    static void Register(std::string_view name) {
        Register(name, {[](const SceneObject& node) -> Component* { return node.FindComponent<T>(); },
                        [](Component& component) { (static_cast<T&>(component).*method)(); }});
    }

    void Invoke() const;

private:
    friend struct FieldCodec<SceneEvent>;

    struct Binding {
        Ref<Component> target;
        Method method;
    };

    static void Register(std::string_view name, Method method);

    std::vector<Binding> bindings;
};

/// Lets templates bind a method without arguments to a `SceneEvent`.
#define REGISTER_METHOD(Type, method) REGISTER_AT_START_UP(SceneEvent::Register<Type, &Type::method>(#Type "." #method))

/// A copy takes over the bindings and not the listeners.
template <>
struct FieldCodec<SceneEvent> {
    static void Read(SceneEvent& event, const Json& json, const ReadContext& context);
    static void Copy(SceneEvent& to, const SceneEvent& from, const CopyMap& map);
};
