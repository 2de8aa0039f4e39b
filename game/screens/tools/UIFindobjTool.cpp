/*
 * Searches a panel's subtree by name, depth first, and logs a warning when nothing matches or no
 * panel is set.
 */
#include "game/screens/tools/UIFindobjTool.h"

#include "engine/base/Log.h"

namespace {

Ref<SceneObject> FindActive(SceneObject& object, std::string_view name) {
    // Ends the search of the whole branch: below an inactive object nothing is active in the
    // hierarchy.
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (object.name == name)
        return &object;
    for (const auto& child : object.Children())
        if (Ref<SceneObject> found = FindActive(*child, name))
            return found;
    return nullptr;
}

} // namespace

Ref<SceneObject> UIFindobjTool::FindChildPelmo(std::string_view name) const {
    Ref<SceneObject> found = activePanel ? FindActive(*activePanel, name) : nullptr;
    if (!found)
        Log::Warning("{0}里找不到名为{1}的子对象", activePanel ? activePanel->name : std::string(), name);
    return found;
}
