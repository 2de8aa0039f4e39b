#pragma once

#include "engine/lua/LuaRef.h"
#include "framework/ui/ScreenParameter.h"

/// The parameter of a script-driven screen: a table that the opening script hands to the opened one.
struct LuaScreenParameter : ScreenParameter {
    explicit LuaScreenParameter(LuaRef luaParam = {}) : luaParam(std::move(luaParam)) {}

    LuaRef luaParam;
};
