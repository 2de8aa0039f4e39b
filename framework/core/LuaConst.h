#pragma once

/// The place for constants that the Lua host shares with scripts; it has none yet.
class LuaConst {};
