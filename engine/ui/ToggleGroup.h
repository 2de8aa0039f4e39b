#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, also at least one once any is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    COMPONENT_FIELDS(Component, allowSwitchOff)

    /// The toggles call these as they are enabled and disabled or change their group.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    /// Turns every other toggle of the group off, telling their listeners.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

    bool AnyTogglesOn() const;

    /// Without `allowSwitchOff`, turns the first toggle on when none is.
    void EnsureValidState();

private:
    void Start() override { EnsureValidState(); }

    std::vector<Ref<Toggle>> toggles;
};
