#pragma once

#include <memory>

struct lua_State;
struct ScreenParameter;

/// What the framework hands to scripts, beyond the handles of its classes.
namespace LuaBindings {

/// Pushes a screen's parameter as a table of its fields; nil when the screen has none that a script can read.
void PushParameter(lua_State* L, const std::shared_ptr<ScreenParameter>& param);

} // namespace LuaBindings
