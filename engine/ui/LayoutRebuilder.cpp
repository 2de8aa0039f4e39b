/*
 * Keeps the list of enabled controllers and, on each update, reduces it to the outermost objects
 * that carry one. Each such tree gets four walks: calculate widths, set widths, calculate heights,
 * set heights. Calculated sizes travel up from the leaves, and the sizes that are set travel down
 * from the root.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutController.h"

#include <algorithm>

namespace {

template <class Visit>
void ForEachController(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components())
        if (auto* controller = dynamic_cast<LayoutController*>(component.get()))
            if (controller->IsActiveAndEnabled())
                visit(*controller);
}

void Calculate(const SceneObject& object, int axis) {
    for (const auto& child : object.Children())
        if (child->ActiveInHierarchy())
            Calculate(*child, axis);
    // Comes after the recursion, because a group adds up totals that the groups below it must have
    // refreshed already.
    ForEachController(object, [axis](LayoutController& controller) { controller.CalculateLayout(axis); });
}

void Set(const SceneObject& object, int axis) {
    // Two separate sweeps, so that each controller on the object has sized the rectangle before
    // one of them divides it among the children, whatever the component order.
    ForEachController(object, [axis](LayoutController& controller) { controller.SetOwnLayout(axis); });
    ForEachController(object, [axis](LayoutController& controller) { controller.SetChildLayout(axis); });
    for (const auto& child : object.Children())
        if (child->ActiveInHierarchy())
            Set(*child, axis);
}

// Looks past ancestors without a controller all the way to the top. Disabled controllers do not
// count, so a group beneath a disabled one becomes a root itself.
bool HasControllerAbove(const SceneObject& object) {
    for (const SceneObject* node = object.Parent(); node; node = node->Parent()) {
        bool found = false;
        ForEachController(*node, [&](LayoutController&) { found = true; });
        if (found)
            return true;
    }
    return false;
}

} // namespace

void LayoutRebuilder::ForceRebuild(SceneObject& root) {
    if (!root.ActiveInHierarchy())
        return;
    for (const int axis : {0, 1}) {
        Calculate(root, axis);
        Set(root, axis);
    }
}

void LayoutRebuilder::Add(LayoutController& controller) {
    controllers.emplace_back(&controller);
}

void LayoutRebuilder::Remove(LayoutController& controller) {
    // Drops each entry for the controller, so one that was added twice is gone after one call.
    std::erase_if(controllers, [&](const Ref<LayoutController>& entry) { return entry.Get() == &controller; });
}

void LayoutRebuilder::Update() {
    roots.clear();
    for (const Ref<LayoutController>& controller : controllers) {
        if (!controller || !controller->IsActiveAndEnabled())
            continue;
        SceneObject& object = controller->Object();
        // An object with two controllers, such as a group and a fitter, appears twice in the list
        // but must be laid out once.
        if (!HasControllerAbove(object) && std::ranges::find(roots, &object) == roots.end())
            roots.push_back(&object);
    }
    // Starts only when the roots are complete, so a controller that is enabled or disabled by the
    // layout does not change `controllers` during the loop above.
    for (SceneObject* root : roots)
        ForceRebuild(*root);
}
