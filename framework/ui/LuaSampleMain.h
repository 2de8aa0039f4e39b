#pragma once

#include "engine/scene/Component.h"

/// The Lua screen sample: opens the script-driven screen "UILuaTest" when it starts.
class LuaSampleMain final : public Component {
public:
    static constexpr std::string_view screen = "UILuaTest";

    /// Opens the sample screen; a second call while it is open only warns.
    void OpenSample();

protected:
    void Start() override { OpenSample(); }
};
