#pragma once

#include "engine/base/Action.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

/// One tier's toggle on the withdrawal page: its amount label, and the tier key handed on when it turns on.
class WithdrawToggle : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Text> txt_amount;
    int id = 0;
    Action<int> onSelected;

    COMPONENT_FIELDS(Component, toggle, txt_amount, id)

    /// Keeps the key and the callback, sets the label and listens to the toggle.
    void Init(int id, const std::string& amount, Action<int> onSelected);

    /// Runs `onSelected(id)` when the toggle turns on and a callback is set.
    void OnValueChanged(bool isOn);
};

/// A marker type of tier toggles; it has no fields and no behaviour.
class WithDrawToggle : public Component {};
