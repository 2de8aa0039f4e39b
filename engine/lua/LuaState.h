#pragma once

#include "engine/lua/LuaRef.h"

#include <lua.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// One Lua interpreter. Scripts reach no file, process or native library: the libraries that open files or run
/// commands are left out, chunks are compiled from text only (a precompiled chunk is refused), and `require`
/// finds modules only through the finder given here. Main thread only.
class LuaState {
public:
    /// Gives the text of a module by its name, or nothing when there is none.
    using ModuleFinder = std::function<std::optional<std::string>(std::string_view name)>;

    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* Raw() const { return state; }

    /// Replaces every other way of finding a module, after the modules that the host preloaded.
    void SetModuleFinder(ModuleFinder finder);

    /// Compiles the text under the chunk name and runs it with `env` as its environment (the globals when `env`
    /// is empty). Throws `LuaError`.
    void Run(std::string_view text, const std::string& chunkName, const LuaRef& env);

    /// Calls the function below its `arguments` on the stack, in protected mode, leaving `results` values.
    /// Throws `LuaError`, leaving the stack as it was below the function.
    void Call(int arguments, int results);

    LuaRef NewTable();
    LuaRef Globals();

    /// One step of the collector, once a frame.
    void Step();

private:
    friend class LuaRef;

    static int FindModule(lua_State* L);
    void OpenLibraries();

    lua_State* state;
    ModuleFinder finder;

    /// Read by references, which may outlive the state.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
