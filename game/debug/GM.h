#pragma once

#include "engine/scene/Component.h"

/// On a button: its click opens the SDK's real-name authentication and logs the result.
class GM final : public Component {
protected:
    void Start() override;
};
