/*
 * Collects device events as they arrive and publishes presses and releases once a frame. The
 * pointer position and the held state change at once, while the news waits in the pending fields
 * until BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

void Input::PressPointer(Vec2 screen) {
    pointer = screen;
    isPointerDown = true;
    pendingPress = true;
}

void Input::MovePointer(Vec2 screen) {
    pointer = screen;
}

void Input::ReleasePointer(Vec2 screen) {
    pointer = screen;
    isPointerDown = false;
    pendingRelease = true;
}

void Input::PressKey(std::string key) {
    // A key pressed again while held is listed as held once, yet every press is reported, so
    // repeats reach the readers.
    if (!IsKeyHeld(key))
        heldKeys.push_back(key);
    pendingPressedKeys.push_back(std::move(key));
}

void Input::ReleaseKey(const std::string& key) {
    if (std::erase(heldKeys, key) > 0)
        pendingReleasedKeys.push_back(key);
}

bool Input::IsKeyHeld(std::string_view key) const {
    return std::ranges::find(heldKeys, key) != heldKeys.end();
}

void Input::BeginFrame() {
    wasPressed = std::exchange(pendingPress, false);
    wasReleased = std::exchange(pendingRelease, false);
    // Swapping keeps both lists' storage, so a quiet frame allocates nothing.
    pressedKeys.swap(pendingPressedKeys);
    // After the swap this list holds the previous frame's keys, which must not be reported again.
    pendingPressedKeys.clear();
    releasedKeys.swap(pendingReleasedKeys);
    pendingReleasedKeys.clear();
}
