/*
 * Translates the engine's input state into Dear ImGui's key map, key states, mouse and typed
 * characters. MapKeys and Feed share one table, whose positions serve as the key numbers, so
 * MapKeys has to run before the first frame is fed.
 */
#include "engine/imgui/ImGuiInput.h"

#include "engine/input/Input.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct KeyName {
    ImGuiKey_ key;
    std::string_view name;
};

// The position is the key number: "left" is entry 1, so KeyMap[ImGuiKey_LeftArrow] is 1 and Feed
// reports that key in KeysDown[1].
constexpr std::array keyNames{
    KeyName{ImGuiKey_Tab, "tab"},      KeyName{ImGuiKey_LeftArrow, "left"}, KeyName{ImGuiKey_RightArrow, "right"},
    KeyName{ImGuiKey_UpArrow, "up"},   KeyName{ImGuiKey_DownArrow, "down"}, KeyName{ImGuiKey_Home, "home"},
    KeyName{ImGuiKey_End, "end"},      KeyName{ImGuiKey_Delete, "delete"},  KeyName{ImGuiKey_Backspace, "backspace"},
    KeyName{ImGuiKey_Enter, "return"}, KeyName{ImGuiKey_Escape, "escape"},
};

bool WasPressed(const Input& input, std::string_view name) {
    const auto& pressed = input.KeysPressedThisFrame();
    return std::find(pressed.begin(), pressed.end(), name) != pressed.end();
}

} // namespace

void ImGuiInput::MapKeys(ImGuiIO& io) {
    for (size_t i = 0; i < keyNames.size(); ++i)
        io.KeyMap[keyNames[i].key] = static_cast<int>(i);
}

void ImGuiInput::Feed(ImGuiIO& io, const Input& input, float displayHeight) {
    const Vec2 pointer = input.PointerPosition();
    io.MousePos = ImVec2(pointer.x, displayHeight - pointer.y);
    io.MouseDown[0] = input.IsPointerDown() || input.IsPointerPressedThisFrame();
    for (size_t i = 0; i < keyNames.size(); ++i)
        io.KeysDown[i] = input.IsKeyHeld(keyNames[i].name) || WasPressed(input, keyNames[i].name);
    for (const std::string& name : input.KeysPressedThisFrame()) {
        // Accepts printable ASCII only, from the space to "~". Longer names such as "return" type
        // nothing here and act only through KeysDown.
        if (name.size() == 1 && name[0] >= 0x20 && name[0] < 0x7f)
            io.AddInputCharacter(static_cast<unsigned char>(name[0]));
        else if (name == "space")
            io.AddInputCharacter(' ');
    }
}
