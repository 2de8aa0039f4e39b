/*
 * Keeps the layout service's list in step with which controllers are enabled, and does nothing
 * while that service is not running.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

void LayoutController::OnEnable() {
    if (LayoutRebuilder::IsRunning())
        LayoutRebuilder::Get().Add(*this);
}

void LayoutController::OnDisable() {
    if (LayoutRebuilder::IsRunning())
        LayoutRebuilder::Get().Remove(*this);
}
