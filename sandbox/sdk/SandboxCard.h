#pragma once

#include "engine/base/Action.h"

#include <string>

class Camera;

/// One of the account SDK's simulated views: a template under `sandbox/` that holds its own canvas, shown above
/// the game's screens through the UI camera. Main thread only.
class SandboxCard {
public:
    /// Shows the card. A tap on its `btn_SandboxConfirm` runs `onConfirm`, one on `btn_SandboxClose` runs
    /// `onClose`; either removes the card first. A card that cannot be shown runs `onClose` at once.
    static void Show(const std::string& address, Action<> onConfirm, Action<> onClose);

    /// The camera that draws the game's screens, or the main one before there is such a camera. The sandbox's
    /// cards and ads are drawn by it.
    static Camera* UiCamera();
};
