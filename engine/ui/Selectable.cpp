/*
 * Turns pointer events and the interactable flag into one of four states, shown as a tint or a
 * scale. The handlers update two pointer flags and call ApplyState, which derives the state afresh
 * through CurrentState and passes it to ShowState. A change in a canvas group therefore shows at
 * the next ApplyState.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

REGISTER_COMPONENT(Selectable);

void Selectable::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    if (!interactable)
        isPointerDown = false;
    ApplyState();
}

bool Selectable::IsInteractableNow() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Object());
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractableNow())
        return SelectionState::Disabled;
    // The press flag outlives an exit: a held pointer that leaves gives Normal, and Pressed again
    // when it returns.
    if (isPointerDown && isPointerInside)
        return SelectionState::Pressed;
    return isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractableNow())
        isPointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown = false;
    ApplyState();
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = Object().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    isPointerInside = false;
    isPointerDown = false;
    // A control that is switched off leaves its graphic as it found it.
    ShowState(SelectionState::Normal);
}

void Selectable::ApplyState() {
    ShowState(CurrentState());
}

void Selectable::ShowState(SelectionState state) {
    switch (transition) {
    case SelectionTransition::ColorTint: {
        // The state is the index, so the order must match SelectionState: Pressed is 2 and picks
        // pressedColor.
        const Color tints[] = {normalColor, highlightedColor, pressedColor, disabledColor};
        ApplyTint(tints[static_cast<int>(state)]);
        break;
    }
    case SelectionTransition::Scale: {
        const float factors[] = {1, highlightedScale, pressedScale, disabledScale};
        ApplyScale(factors[static_cast<int>(state)]);
        break;
    }
    case SelectionTransition::None:
        break;
    }
}

void Selectable::ApplyTint(const Color& tint) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    // A colour other than the last one written came from outside; writtenColor starts empty, so
    // the first call also lands here. Own grey 0.5 pressed at 0.78 shows 0.39, and the next tint
    // starts from 0.5 again.
    if (graphic->color != writtenColor)
        ownColor = graphic->color;
    graphic->color = ownColor * tint;
    writtenColor = graphic->color;
    graphic->SetDirty();
}

void Selectable::ApplyScale(float factor) {
    Transform& transform = GetTransform();
    // Read once, before the first write; a later read would compound the factors, 0.9 twice giving
    // 0.81.
    if (!std::exchange(hasBaseScale, true))
        baseScale = transform.LocalScale();
    transform.SetLocalScale(baseScale * factor);
}
