#pragma once

#include "engine/imgui/ImGuiPass.h"
#include "framework/core/SingletonMono.h"

/// The console's window: a box over the whole screen, the drawer's current control and "关闭", which destroys
/// the window. Making the window makes `GMManager`, so the menus show at once.
class GMGUI final : public SingletonMono<GMGUI> {
public:
    static constexpr std::string_view closeText = "关闭";

    void Init() override;

    /// One GUI pass of the window.
    void OnGUI();
};

/// Runs the window's GUI pass; it sits beside the window on its object.
class GMGUIPass final : public ImGuiPass {
public:
    void OnGUI() override;
};
