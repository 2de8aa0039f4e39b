#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <string>
#include <vector>

/// The pointer and the keys as the device reports them. A window or the driver feeds it; the event system and
/// the game read it. The mouse counts as a single touch. Screen points are pixels from the bottom left.
///
/// What happened between two frames is visible during the next frame: `IsPointerPressedThisFrame` is true in the
/// frame after the press, whoever reads it.
class Input : public Service<Input> {
public:
    // Feeding, from the window's events or the driver's commands.
    void PressPointer(Vec2 screen);
    void MovePointer(Vec2 screen);
    void ReleasePointer(Vec2 screen);

    /// Keys by their lower-case names, such as "a", "escape", "return" or "f1".
    void PressKey(std::string key);
    void ReleaseKey(const std::string& key);

    // Reading.
    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerDown() const { return isPointerDown; }
    bool IsPointerPressedThisFrame() const { return wasPressed; }
    bool IsPointerReleasedThisFrame() const { return wasReleased; }

    bool IsAnyKeyDown() const { return !heldKeys.empty(); }
    bool IsKeyHeld(std::string_view key) const;
    const std::vector<std::string>& KeysPressedThisFrame() const { return pressedKeys; }
    const std::vector<std::string>& KeysReleasedThisFrame() const { return releasedKeys; }

    /// For the frame loop: what was fed since the last call becomes this frame's news.
    void BeginFrame();

private:
    Vec2 pointer{0};
    bool isPointerDown = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool pendingPress = false;
    bool pendingRelease = false;
    std::vector<std::string> heldKeys;
    std::vector<std::string> pressedKeys;
    std::vector<std::string> releasedKeys;
    std::vector<std::string> pendingPressedKeys;
    std::vector<std::string> pendingReleasedKeys;
};
