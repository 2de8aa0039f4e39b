#pragma once

#include "engine/scene/Component.h"

/// On a debug tool's canvas: at start the canvas moves to the screens' camera, so the tool draws over the game's
/// screens and takes taps before them. A camera placed in the scene would not do, since the launcher replaces the
/// scene's cameras with its own.
class DebugCanvas final : public Component {
protected:
    void Start() override;
};
