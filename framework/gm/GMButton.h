#pragma once

#include "engine/scene/Component.h"

/// On a button: its click opens the console's window, or keeps the open one.
class GMButton final : public Component {
protected:
    void Start() override;
};
