/*
 * Runs small chunks through the Lua host and checks what scripts can load, what is kept from them
 * and how their errors come back. Printed text is read from the log, while errors are caught as
 * exceptions whose message names the chunk and the line. Later tests give chunks environment
 * tables of their own, which share the globals but not each other's variables. A second fixture
 * starts the host with a bootstrap script that fails halfway.
 */
#include "framework/core/LuaEnvService.h"

#include "engine/scene/Scene.h"
#include "framework/ui/LuaTool.h"
#include "tests/support/EngineTest.h"

namespace {

class LuaEnvServiceTest : public EngineTest {
protected:
    // A module's name is its path without the leading folder and the extension, with a dot for
    // each further slash: builtin/tools/Welcome.lua is asked for as tools.Welcome. Faulty fails on
    // its second line, so that a test can check the reported line.
    LuaEnvServiceTest()
        : EngineTest({{"scripts/Greeter.lua", "return { greeting = 'hello from the asset' }"},
                      {"builtin/tools/Welcome.lua", "return { greeting = 'hello from the built-in' }"},
                      {"scripts/Faulty.lua", "local a = 1\nreturn a.b.c"}}) {}

    /// Runs the chunk and gives the error's message; empty when it ran.
    std::string ErrorOf(const std::string& chunk, const std::string& name, const LuaRef& env = {}) {
        try {
            lua.DoString(chunk, name, env);
        } catch (const LuaError& error) {
            return error.what();
        }
        return "";
    }

    // Members are initialised after the base class, so the engine and the script assets are there
    // before the host is first asked for.
    LuaEnvService& lua = LuaEnvService::Instance();
};

} // namespace

TEST_F(LuaEnvServiceTest, FindsModulesByAddressBuiltInFirstAndNeverByPath) {
    lua.DoString("print(require('Greeter').greeting)", "Loader");
    EXPECT_EQ(log.Count("hello from the asset"), 1);
    lua.DoString("print(require('tools.Welcome').greeting)", "Loader");
    EXPECT_EQ(log.Count("hello from the built-in"), 1);

    // Each name must fail at the requiring line and log one missing asset. The name "io" shows
    // that a standard library cannot be had through require either.
    for (const char* path : {"/etc/hostname", "../../etc/hostname", "./Greeter", "io"}) {
        SCOPED_TRACE(path);
        EXPECT_THAT(ErrorOf(Format("require('{0}')", path), "Loader"), testing::HasSubstr("Loader:1: module"));
        EXPECT_EQ(log.TakeErrors(Format("not found {0}.lua", path)), 1);
    }
    EXPECT_THAT(ErrorOf("require('Faulty')", "Loader"), testing::HasSubstr("Faulty:2: attempt to index"));
    // The name is also the assertion's message, so a library that is still there shows up by name
    // in the failure.
    for (const char* gone : {"io", "os", "dofile", "loadfile", "package.loadlib", "debug"})
        EXPECT_THAT(ErrorOf(Format("assert({0} == nil, '{0}')", gone), "Sandbox"), testing::IsEmpty());
}

TEST_F(LuaEnvServiceTest, RefusesPrecompiledChunks) {
    // Lua's load returns nil and a message instead of raising an error, so the script prints both.
    lua.DoString("local chunk, message = load(string.dump(function() return 1 end))\n"
                 "print(tostring(chunk) .. ' ' .. message)",
                 "Binary");
    EXPECT_EQ(log.Count("nil attempt to load a binary chunk"), 1);

    // The escape character in front marks a chunk as precompiled. The text and the byte overload
    // are both tried, since each is a way in.
    const std::string header = "\x1bLua\x54";
    EXPECT_THAT(ErrorOf(header + std::string(40, '\0'), "Bytes"), testing::HasSubstr("binary chunk"));
    EXPECT_THROW(lua.DoString(std::vector<char>(header.begin(), header.end()), "Bytes"), LuaError);
}

TEST_F(LuaEnvServiceTest, ScriptErrorsNameChunkAndLineAndTheProcessGoesOn) {
    EXPECT_EQ(ErrorOf("local x\nx.field = 1", "Broken"), "Broken:2: attempt to index a nil value (local 'x')");
    EXPECT_EQ(ErrorOf("\n\nerror('by hand')", "Raised"), "Raised:3: by hand");
    // The safe variant gives false and logs the error, where DoString throws.
    EXPECT_FALSE(lua.SafeDoString("nil()", "Logged", {}));
    EXPECT_EQ(log.TakeErrors("lua error: Logged:1:"), 1);
    // A C++ exception inside a binding comes back as a Lua error with its message, at the script's line.
    EXPECT_EQ(ErrorOf("\nLuaTool.GetInstantiate('NoSuchTemplate')", "Spawner"),
              "Spawner:2: there is no template \"NoSuchTemplate\"");
    log.TakeErrors("NoSuchTemplate");
    lua.DoString("print('still running')", "After");
    EXPECT_EQ(log.Count("still running"), 1);
}

TEST_F(LuaEnvServiceTest, AScriptUsingADestroyedObjectGetsALuaError) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    const LuaRef env = lua.GetLuaEnv("Holder");
    LuaTool::InjectionCtrl(env, {{CtrlType::Pelmo, box}});
    lua.DoString("print(Box:GetName() .. ' ' .. tostring(Box:IsAlive()))", "Holder", env);
    EXPECT_EQ(log.Count("Box true"), 1);
    // The first line has printed before the second raises, so one run checks both: getmetatable
    // gives the word "locked" instead of the real table, and setmetatable is refused.
    EXPECT_THAT(ErrorOf("print(getmetatable(Box))\nsetmetatable(Box, {})", "Holder", env),
                testing::HasSubstr("Holder:2: bad argument #1 to 'setmetatable'"));
    EXPECT_EQ(log.Count("locked"), 1) << "a script cannot reach a handle's collector";

    box->Destroy();
    // The handle outlives its object: after this frame IsAlive still answers, with false, while
    // SetActive raises an error.
    RunFrames(1);
    lua.DoString("print('alive ' .. tostring(Box:IsAlive()))", "Holder", env);
    EXPECT_EQ(log.Count("alive false"), 1);
    EXPECT_EQ(ErrorOf("\nBox:SetActive(false)", "Holder", env), "Holder:2: attempt to use a destroyed SceneObject");
}

TEST_F(LuaEnvServiceTest, EnvironmentTablesShareTheGlobalsAndKeepTheirOwnVariables) {
    RunFrames(1);
    const LuaRef first = lua.GetLuaEnv("Cell");
    // Asking twice under one name makes two tables. Deleting with a table removes that one alone,
    // so the lookup then finds the second; deleting an unknown name does nothing.
    const LuaRef second = lua.GetLuaEnv("Cell");
    lua.DoString("mine = 'first'; print('context ' .. type(SafeInvoke))", "Cell", first);
    lua.DoString("print('second sees ' .. tostring(mine))", "Cell", second);
    EXPECT_EQ(log.Count("context function"), 1);
    EXPECT_EQ(log.Count("second sees nil"), 1);
    EXPECT_EQ(lua.FindLuaEnv("Cell"), first);

    lua.DelLuaEnv("Cell", first);
    EXPECT_EQ(lua.FindLuaEnv("Cell"), second);
    lua.DelLuaEnv("Cell");
    EXPECT_FALSE(lua.FindLuaEnv("Cell"));
    lua.DelLuaEnv("Unknown");
    // A table that its holder keeps goes on working after the host has forgotten it.
    lua.DoString("print('first still ' .. mine)", "Cell", first);
    EXPECT_EQ(log.Count("first still first"), 1);
}

namespace {

class BrokenContextTest : public EngineTest {
protected:
    BrokenContextTest() : EngineTest({{"LuaContext.lua", "shared = 1\nerror('bad context')"}}) {}
};

} // namespace

TEST_F(BrokenContextTest, ABrokenBootstrapIsLoggedWithItsLineAndTheHostGoesOn) {
    LuaEnvService& lua = LuaEnvService::Instance();
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("lua error: LuaContext.lua:2: bad context"), 1);
    lua.DoString("print('shared is ' .. shared)", "After");
    EXPECT_EQ(log.Count("shared is 1"), 1);
}
