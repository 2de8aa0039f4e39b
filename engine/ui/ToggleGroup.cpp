/*
 * Holds the list of enabled toggles and switches the others off when one comes on. Each switch-off
 * goes back through the toggle's own Set, which asks AnyTogglesOn, so the new toggle must already
 * be on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice is harmless; the order of registration decides which toggle
    // EnsureValidState turns on.
    if (std::ranges::find(toggles, Ref<Toggle>(&toggle)) == toggles.end())
        toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles, Ref<Toggle>(&toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // A listener may change the group, so the walk runs over a copy.
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& other : members)
        if (other && other.Get() != &toggle && other->IsOn())
            other->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty() && toggles.front())
        toggles.front()->SetIsOn(true);
}
