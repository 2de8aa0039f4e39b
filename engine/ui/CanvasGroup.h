#pragma once

#include "engine/scene/Component.h"

/// Fades and gates everything below its object. Alphas multiply down the tree, and so do the two flags, up to
/// and including a group that ignores the groups above it.
class CanvasGroup final : public Component {
public:
    /// 0 to 1. Writing the field directly is noticed at the end of the frame; `SetAlpha` tells the graphics at once.
    float alpha = 1;

    /// Whether the buttons, toggles and sliders below take input.
    bool interactable = true;

    /// Whether the graphics below can be hit by the pointer at all.
    bool blocksRaycasts = true;

    bool ignoreParentGroups = false;

    COMPONENT_FIELDS(Component, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    void SetAlpha(float value);

    /// The product of the alphas of the enabled groups on the object and above it.
    static float AlphaOf(const SceneObject& object);

    /// False when an enabled group on the object or above it is not interactable.
    static bool IsInteractable(const SceneObject& object);

    /// False when an enabled group on the object or above it does not block raycasts.
    static bool BlocksRaycasts(const SceneObject& object);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Asks every graphic below to build its mesh again.
    void DirtyGraphics();

    float notifiedAlpha = 1;
};
