/*
 * Draws the console's controls with ImGui and builds them from the menu tree. GMUIBuilder picks a
 * control for each node; GMUIMenu holds those of a node's children, and GMCustom holds those of a
 * command's parameters. Clicking a menu item asks GMManager for another menu, while the button of
 * a GMCustom runs its command and stores the inputs.
 */
#include "framework/gm/GMUIBase.h"

#include "engine/base/Log.h"
#include "engine/imgui/ImGuiFont.h"
#include "framework/gm/GMCommandManager.h"
#include "framework/gm/GMLocalStore.h"
#include "framework/gm/GMManager.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

const ImVec2 buttonSize(200, 60);

} // namespace

GMUIBase::GMUIBase(std::string name) : name(std::move(name)) {
    // The member, not the parameter, which is empty or unspecified after the move.
    ImGuiFont::Require(this->name);
}

// Keeps a plain pointer to the node, so the node must outlive this item.
GMMenuItem::GMMenuItem(UIDataNode& dataNode) : GMUIBase(dataNode.name), dataNode(&dataNode) {}

void GMMenuItem::Draw() {
    if (ImGui::Button(name.c_str(), buttonSize))
        GMManager::Instance().ChangeMenu(*dataNode);
}

void GMUIButton::Draw() {
    // The button is drawn even without a handler; a click then does nothing.
    if (ImGui::Button(name.c_str(), buttonSize) && onClick)
        onClick();
}

GMUIInput::GMUIInput(std::string name, std::string value) : GMUIBase(std::move(name)), inputContent(std::move(value)) {}

void GMUIInput::Draw() {
    std::array<char, 256> buffer{};
    // InputText edits a fixed buffer, so at most 255 bytes are copied in, and the zeroed last byte
    // ends the text.
    const size_t length = std::min(inputContent.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), inputContent.data(), length);
    ImGui::BeginGroup();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(name.c_str());
    ImGui::SameLine(200);
    ImGui::SetNextItemWidth(200);
    // The text after "##" serves as the id and is not displayed, as the name is already drawn on
    // the left. The content is replaced only on an edit, so a text too long for the buffer stays
    // whole until then.
    if (ImGui::InputText(("##" + name).c_str(), buffer.data(), buffer.size()))
        inputContent = buffer.data();
    ImGui::EndGroup();
}

void GMUIToggle::Draw() {
    ImGui::Checkbox(name.c_str(), &isOn);
}

void GMUILable::Draw() {
    ImGui::TextUnformatted(name.c_str());
}

// The base is initialized before the members, so command->name is read before the pointer is moved
// away.
GMCustom::GMCustom(std::shared_ptr<GMCommand> command) : GMUIBase(command->name), command(std::move(command)) {
    for (const auto& parameter : this->command->attr)
        if (auto control = GMUIBuilder::BuildUI(*parameter))
            list.push_back(std::move(control));
    btnOk.onClick = [this] { Run(); };
}

void GMCustom::Draw() {
    ImGui::BeginGroup();
    ImGui::TextUnformatted(name.c_str());
    for (size_t i = 0; i < list.size(); ++i) {
        // ImGui derives ids from labels, so the index keeps two fields with the same label apart.
        ImGui::PushID(static_cast<int>(i));
        list[i]->Draw();
        ImGui::PopID();
    }
    btnOk.Draw();
    ImGui::EndGroup();
}

void GMCustom::Run() {
    std::vector<std::any> inputs;
    std::vector<std::string> texts;
    // Only input controls contribute: with the fields Input, Toggle, Input, the command receives
    // two texts.
    for (const auto& control : list)
        if (const auto* input = dynamic_cast<const GMUIInput*>(control.get())) {
            inputs.emplace_back(input->inputContent);
            texts.push_back(input->inputContent);
        }
    // Runs before the texts are stored, so a command that throws leaves the previously remembered
    // inputs in place.
    command->RequestProtocol(inputs);
    GMLocalStore::Instance().SaveData(command->name, texts);
    Log::Error("{0}命令已经执行!", command->name);
}

GMUIMenu::GMUIMenu(UIDataNode& dataNode) : GMUIBase(dataNode.name), dataNode(&dataNode) {
    ImGuiFont::Require("返回");
    // BuildUI gives null for a command that is not registered; such a child is left out and the
    // rest still show.
    for (const auto& child : dataNode.children)
        if (auto control = GMUIBuilder::BuildUI(*child))
            list.push_back(std::move(control));
}

void GMUIMenu::Draw() {
    // The parent is tested last, so the button is drawn on every level not named "root", and a
    // click without a parent does nothing.
    if (dataNode->name != "root" && ImGui::Button("返回", buttonSize) && dataNode->parent)
        GMManager::Instance().ChangeMenu(*dataNode->parent);
    for (size_t i = 0; i < list.size(); ++i) {
        // The first control starts its own line and the others follow it in one row.
        if (i > 0)
            ImGui::SameLine();
        ImGui::PushID(static_cast<int>(i));
        // A click on a menu item replaces the drawer's current control during this loop, so
        // whoever calls Draw must hold this menu until it returns.
        list[i]->Draw();
        ImGui::PopID();
    }
}

// Chooses the control by node type. Only an input takes over the node's value, and a command is
// looked up by the node's name, so the two names must match. Callers have to expect null.
std::unique_ptr<GMUIBase> GMUIBuilder::BuildUI(UIDataNode& node) {
    switch (node.type) {
    case EGMUIType::Meun:
        return std::make_unique<GMMenuItem>(node);
    case EGMUIType::Button:
        return std::make_unique<GMUIButton>(node.name);
    case EGMUIType::Input:
        return std::make_unique<GMUIInput>(node.name, node.value);
    case EGMUIType::Custom:
        if (std::shared_ptr<GMCommand> command = GMCommandManager::Instance().FindCommand(node.name))
            return std::make_unique<GMCustom>(std::move(command));
        Log::Error("No GM command is named {0}", node.name);
        return nullptr;
    case EGMUIType::Toggle:
        return std::make_unique<GMUIToggle>(node.name);
    case EGMUIType::Lable:
        return std::make_unique<GMUILable>(node.name);
    }
    return nullptr;
}
