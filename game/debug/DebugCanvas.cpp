/*
 * Hands the canvas on its own object the UI camera at start; an object without a canvas is logged
 * by path and left alone.
 */
#include "game/debug/DebugCanvas.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/GameUIManager.h"

REGISTER_COMPONENT(DebugCanvas);

void DebugCanvas::Start() {
    const Ref<Canvas> canvas = Object().GetComponent<Canvas>();
    if (!canvas) {
        Log::Warning("DebugCanvas on {0} has no canvas", Object().Path());
        return;
    }
    canvas->worldCamera = &GameUIManager::Instance().uiCamera();
}
