/*
 * Turns method names in templates into calls. Registration fills one shared table; reading a
 * template looks each name up there and stores the component found with its method; invoking runs
 * these bindings, then the listeners. A method must be registered before a template naming it is
 * read.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/base/Format.h"

#include <map>

namespace {

auto& Methods() {
    // Built on first use, so start-up registrations find it ready in whatever order they run.
    static std::map<std::string, SceneEvent::Method, std::less<>> methods;
    return methods;
}

} // namespace

void SceneEvent::Register(std::string_view name, Method method) {
    // A name registered twice keeps its first method.
    Methods().emplace(name, method);
}

void SceneEvent::Invoke() const {
    for (const Binding& binding : bindings)
        if (binding.target)
            binding.method.call(*binding.target);
    Event::Invoke();
}

void FieldCodec<SceneEvent>::Read(SceneEvent& event, const Json& json, const ReadContext& context) {
    event.bindings.clear();
    for (const std::string& binding : FromJson<std::vector<std::string>>(json, context)) {
        const std::vector<std::string_view> parts = Split(binding, ':');
        const auto method = Methods().find(parts.back());
        if (method == Methods().end())
            throw JsonError(Format("unknown method \"{0}\"", parts.back()));
        // "Launcher:NewLaunch.GameOver" splits into a node and a method; "NewLaunch.GameOver"
        // alone is one part and means the node itself.
        const SceneObject& node = ResolveNode(parts.size() > 1 ? parts.front() : ".", context);
        Component* target = method->second.find(node);
        if (!target)
            throw JsonError(Format("the node \"{0}\" has no component for {1}", node.name, parts.back()));
        // Both halves come from one table entry: `call` casts to the type that `find` looked for.
        event.bindings.push_back({target, method->second});
    }
}

void FieldCodec<SceneEvent>::Copy(SceneEvent& to, const SceneEvent& from, const CopyMap& map) {
    to.bindings = from.bindings;
    for (SceneEvent::Binding& binding : to.bindings)
        FieldCodec<Ref<Component>>::Copy(binding.target, binding.target, map);
}
