#pragma once

#include "engine/scene/Component.h"

/// Base of a component that draws with the immediate-mode GUI: while it is active and enabled, `OnGUI` runs once
/// a frame, after every `Update`, between the GUI's frame begin and end, so it may call any `ImGui::` drawing
/// function. The first such component makes the scene's `ImGuiHost`.
class ImGuiPass : public Component {
public:
    /// Draws this frame's controls. Screen points count in pixels from the top left, as the GUI counts them.
    virtual void OnGUI() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
