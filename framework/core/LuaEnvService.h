#pragma once

#include "engine/lua/LuaRef.h"
#include "framework/core/SingletonMono.h"

#include <map>
#include <vector>

class LuaState;

/// Owns the one Lua state of the process. Scripts are found by module name, first among the built-in resources
/// and then as asset addresses, never as file paths. Each script instance runs in a table of its own whose reads
/// fall back to the globals, so that instances do not see each other's variables. Main thread only.
///
/// It exists only when the launcher enables Lua, or once a Lua-driven screen has been opened.
class LuaEnvService : public SingletonMono<LuaEnvService> {
public:
    /// The address of the script that sets up the globals.
    static constexpr std::string_view LuaContext = "LuaContext.lua";

    /// Read by nothing; kept with the other names of the host.
    static inline std::string LuaSriptRoot = "Assets/Scripts/LuaScripts/";

    /// Registers what the bindings hand to scripts; each runs on every new state.
    using Binding = void (*)(lua_State* L);
    static void AddBinding(Binding binding);

    /// The tables handed out per script name.
    std::map<std::string, std::vector<LuaRef>, std::less<>> luaScripts;

    std::unique_ptr<LuaState> contextLuaEnv;

    LuaEnvService();
    ~LuaEnvService() override;

    void Init() override;
    void UnInit() override;

    /// Makes the state and puts the module loader in place.
    void InitLuaEnv();

    /// Runs "LuaContext.lua" in the globals once its asset has loaded.
    void LoadLuaContext();

    /// The built-in script `fileName`, with its dots read as folders; none when there is no such script.
    std::optional<std::string> LoadResourcesLua(std::string_view fileName);

    /// A new table for an instance of the script, whose missing names are read from the globals.
    LuaRef GetLuaEnv(const std::string& name);

    /// The first table handed out for the name; empty when there is none.
    LuaRef FindLuaEnv(std::string_view name) const;

    /// Forgets every table of the name. Scripts that still hold one of them keep it working.
    void DelLuaEnv(std::string_view name);

    /// Forgets one table of the name, leaving the name's other instances registered.
    void DelLuaEnv(std::string_view name, const LuaRef& env);

    /// Runs a chunk of text (a precompiled chunk is refused) in `env`, the globals when it is empty. Errors come
    /// back as `LuaError`, with the chunk name and line.
    void DoString(const std::string& chunk, const std::string& chunkName, const LuaRef& env = {});
    void DoString(const std::vector<char>& chunk, const std::string& chunkName, const LuaRef& env = {});

    /// Calls a script function without arguments, when there is one. An error is logged with the chunk name and
    /// line, and the caller goes on.
    static void SafeCall(const LuaRef& function);

    /// Runs a chunk as `DoString` does, logging an error instead of throwing it; false after an error.
    bool SafeDoString(const std::string& chunk, const std::string& chunkName, const LuaRef& env);

protected:
    void Update() override;

private:
    /// The module loader: built-in resources first, then the asset at the address; logs what it cannot find.
    std::optional<std::string> FindModule(std::string_view name);
};
