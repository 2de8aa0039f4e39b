#pragma once

#include "engine/base/Json.h"
#include "engine/base/NamedEnum.h"

#include <vector>

/// Base of every screen's and sub-screen's parameter. Each screen defines its own; parameters are shared, so a
/// callback that the caller put in one lives as long as the screen keeps it.
struct ScreenParameter {
    virtual ~ScreenParameter() = default;
};

/// The parameter of a screen driven by a script: the values handed to the script.
struct ScreenObjectParameter : ScreenParameter {
    explicit ScreenObjectParameter(std::vector<Json> luaParam = {}) : luaParam(std::move(luaParam)) {}

    std::vector<Json> luaParam;
};

/// Whether a screen that decides the shared currency bar closes it or shows it.
NAMED_ENUM(ECurrecyShowMode, None = 0, Show = 1);

/// The parameter of the shared currency bar screen: the mode of the screen that asked for it.
struct UICurrencyScreenParam : ScreenParameter {
    explicit UICurrencyScreenParam(ECurrecyShowMode mode = ECurrecyShowMode::None) : mode(mode) {}

    ECurrecyShowMode mode;
};
