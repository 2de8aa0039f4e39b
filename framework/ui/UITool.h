#pragma once

#include "engine/base/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

/// Helpers for screens and their widgets.
namespace UITool {

/// A routine that waits for the end of the frame, captures the whole screen into a new texture (rows from the
/// top) and passes it on; nothing when the callback is empty.
Routine ScreenShotTex(Action<std::shared_ptr<Texture>> callBack);

} // namespace UITool
