#pragma once

struct ImGuiIO;
class Input;

/// Feeds the GUI the engine's pointer and keys for one frame. A tap that was pressed and released between two
/// frames still counts as held for the frame after it, so the GUI sees the click. Text comes from the names of
/// the keys pressed: a one-character name types that character and "space" a space.
namespace ImGuiInput {

/// Tells the GUI which of its keys stand for which key names; once per GUI.
void MapKeys(ImGuiIO& io);

/// `displayHeight` turns the engine's screen points (from the bottom) into the GUI's (from the top).
void Feed(ImGuiIO& io, const Input& input, float displayHeight);

} // namespace ImGuiInput
