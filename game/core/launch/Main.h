#pragma once

#include "engine/scene/Component.h"

/// The game's launcher on the start-up object: bound in the main scene to the start-up object's launch event, it
/// opens the loading screen and starts the start-up road.
class Main : public Component {
public:
    /// Not used.
    int userId = 0;

    /// Set by the debug panel; not read.
    bool isAdsuccess = false;

    COMPONENT_FIELDS(Component, userId, isAdsuccess)

    /// Fits the canvas to the screen's height, opens the loading screen and enters the splash state.
    void StartGame();
};
