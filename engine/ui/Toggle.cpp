/*
 * Keeps an on/off state, its mark and its group in step. Clicks and SetIsOn go through Set, where
 * the group may refuse a switch-off; a toggle is listed in its group only while active and
 * enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

REGISTER_COMPONENT(Toggle);

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    if (group && IsActiveAndEnabled())
        group->UnregisterToggle(*this);
    group = std::move(newGroup);
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractableNow())
        SetIsOn(!isOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group) {
        // Registering comes first: the others may switch off only if AnyTogglesOn finds this one.
        // They do so here without raising events.
        group->RegisterToggle(*this);
        if (isOn)
            group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    if (group)
        group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool sendCallback) {
    const bool wasOn = isOn;
    isOn = value;
    // In a group that must keep one on, the last toggle that is on cannot be switched off.
    ToggleGroup* active = group && group->IsActiveAndEnabled() && IsActiveAndEnabled() ? group.Get() : nullptr;
    // isOn is already false, so AnyTogglesOn counts the others alone. A refusal restores true and
    // leaves through the next check, with no event.
    if (active && !isOn && !active->allowSwitchOff && !active->AnyTogglesOn())
        isOn = true;
    if (isOn == wasOn)
        return;
    if (active && isOn)
        active->NotifyToggleOn(*this, sendCallback);
    ShowGraphic();
    if (sendCallback)
        onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get())
        mark->SetEnabled(isOn);
}
