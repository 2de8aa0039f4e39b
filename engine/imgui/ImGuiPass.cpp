/*
 * Registers passes on enabling; disabling looks up the host without creating one.
 */
#include "engine/imgui/ImGuiPass.h"

#include "engine/imgui/ImGuiHost.h"

void ImGuiPass::OnEnable() {
    ImGuiHost::Ensure().Join(*this);
}

void ImGuiPass::OnDisable() {
    if (ImGuiHost* host = ImGuiHost::Current())
        host->Leave(*this);
}
