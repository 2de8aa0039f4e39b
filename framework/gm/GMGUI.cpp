#include "framework/gm/GMGUI.h"

#include "engine/imgui/ImGuiFont.h"
#include "framework/gm/GMManager.h"
#include "framework/gm/UIDrawer.h"

#include <imgui.h>

REGISTER_COMPONENT(GMGUI);
REGISTER_COMPONENT(GMGUIPass);

void GMGUI::Init() {
    SingletonMono::Init();
    ImGuiFont::Require(closeText);
    if (!Object().GetComponent<GMGUIPass>())
        Object().AddComponent<GMGUIPass>();
    GMManager::CreateInstance();
}

void GMGUI::OnGUI() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    // Other tools may draw full-screen windows too; the console stays in front of them, so its controls take the
    // taps that land on it.
    ImGui::SetNextWindowFocus();
    ImGui::Begin("##GMGUI", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    // The drawer's control may replace itself while it draws, so the pass holds it.
    if (const std::shared_ptr<GMUIBase> current = UIDrawer::Instance().currentUI)
        current->Draw();
    const bool isClosing = ImGui::Button(closeText.data(), ImVec2(200, 60));
    ImGui::End();
    if (isClosing)
        Object().Destroy();
}

void GMGUIPass::OnGUI() {
    if (const Ref<GMGUI> window = Object().GetComponent<GMGUI>(); window && window->IsActiveAndEnabled())
        window->OnGUI();
}
