#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

class ToggleGroup;

/// An on/off control. A click flips it; in a group, turning one on turns the others off. The check mark graphic
/// is enabled while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Shown while on.
    Ref<Graphic> graphic;

    /// Raised with the new state whenever it changes, unless set without notice.
    Event<bool> onValueChanged;

    COMPONENT_FIELDS(Selectable, graphic, group, isOn)

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }

    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(Ref<ToggleGroup> newGroup);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void ShowGraphic();

    Ref<ToggleGroup> group;
    bool isOn = false;
};
