/*
 * Combines the enabled groups on an object and its ancestors into one alpha and two flags, worked
 * out afresh at each query by `WalkGroups`. Changes travel the other way: `DirtyGraphics` marks
 * the graphics below and records in `notifiedAlpha` the alpha they were told of. `LateUpdate`
 * compares against that record to catch direct writes to the field.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(CanvasGroup);

namespace {

/// Calls `visit` with each enabled group from the object upwards, while it returns true.
template <class Visit>
void WalkGroups(const SceneObject& object, Visit visit) {
    for (const SceneObject* node = &object; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* group = ComponentAs<const CanvasGroup>(component.get()); group && group->IsEnabled())
                if (!visit(*group) || group->ignoreParentGroups)
                    return;
}

} // namespace

void CanvasGroup::SetAlpha(float value) {
    alpha = value;
    // A disabled group has no effect on the product, and `OnEnable` marks the graphics once it
    // counts again.
    if (IsActiveAndEnabled())
        DirtyGraphics();
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float product = 1;
    WalkGroups(object, [&](const CanvasGroup& group) {
        product *= Clamp01(group.alpha);
        return true;
    });
    return product;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool isInteractable = true;
    // The lambda returns what it assigns, so the first false flag ends the walk and stays as the
    // answer; without groups the answer is true.
    WalkGroups(object, [&](const CanvasGroup& group) { return isInteractable = group.interactable; });
    return isInteractable;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts; });
    return blocks;
}

void CanvasGroup::OnEnable() {
    DirtyGraphics();
}

void CanvasGroup::LateUpdate() {
    if (alpha != notifiedAlpha)
        DirtyGraphics();
}

void CanvasGroup::OnDisable() {
    DirtyGraphics();
}

void CanvasGroup::DirtyGraphics() {
    notifiedAlpha = alpha;
    for (const Ref<Graphic>& graphic : Object().GetComponentsInChildren<Graphic>(true))
        graphic->SetDirty();
}
