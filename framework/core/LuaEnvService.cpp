/*
 * Runs one Lua state for the application: it creates the state, lets the registered bindings fill
 * it, requests the context script and steps the state on each update. Modules are looked for among
 * the built-in assets first and then in the asset index. A script name may own several environment
 * tables, kept in luaScripts until they are deleted or the service shuts down.
 */
#include "framework/core/LuaEnvService.h"

#include "engine/base/Log.h"
#include "engine/lua/LuaState.h"
#include "framework/core/VintaroHelper.h"

#include <algorithm>

REGISTER_COMPONENT(LuaEnvService);

namespace {

std::vector<LuaEnvService::Binding>& Bindings() {
    // A function-local static is built on first use, so bindings can be added during static
    // initialisation in any order. InitLuaEnv runs those present at that moment; one added later
    // does not reach the existing state.
    static std::vector<LuaEnvService::Binding> bindings;
    return bindings;
}

/// The text of a text asset, released at once.
std::optional<std::string> TakeText(const std::shared_ptr<TextAsset>& asset) {
    if (!asset)
        return std::nullopt;
    // Copied out first, so that nothing reads the asset once it has been released.
    std::string text = asset->text;
    VintaroHelper::Instance().Release(asset);
    return text;
}

} // namespace

LuaEnvService::LuaEnvService() = default;
LuaEnvService::~LuaEnvService() = default;

void LuaEnvService::AddBinding(Binding binding) {
    Bindings().push_back(binding);
}

void LuaEnvService::Init() {
    SingletonMono::Init();
    InitLuaEnv();
    LoadLuaContext();
}

void LuaEnvService::InitLuaEnv() {
    contextLuaEnv = std::make_unique<LuaState>();
    contextLuaEnv->SetModuleFinder([this](std::string_view name) { return FindModule(name); });
    for (const Binding binding : Bindings())
        binding(contextLuaEnv->Raw());
}

void LuaEnvService::LoadLuaContext() {
    const auto loaded = [this](std::shared_ptr<TextAsset> asset) {
        const std::optional<std::string> text = TakeText(asset);
        if (!text)
            return;
        // Logged rather than thrown: the load runs among other deferred loads, which must go on.
        SafeDoString(*text, std::string(LuaContext), {});
    };
    VintaroHelper::Instance().LoadAssetAsync<TextAsset>(std::string(LuaContext), Weak(loaded));
}

std::optional<std::string> LuaEnvService::LoadResourcesLua(std::string_view fileName) {
    std::string name(fileName);
    // A module named "ui.main" is looked up as "ui/main.lua".
    std::ranges::replace(name, '.', '/');
    return TakeText(Assets::Get().LoadBuiltIn<TextAsset>(name + ".lua"));
}

std::optional<std::string> LuaEnvService::FindModule(std::string_view name) {
    if (std::optional<std::string> builtIn = LoadResourcesLua(name))
        return builtIn;
    // The name is looked up as an address of the asset index, which never opens a path of its own.
    if (Assets::Get().Index().Find(name, TextAsset::extensions))
        if (std::optional<std::string> text =
                TakeText(VintaroHelper::Instance().LoadAsset<TextAsset>(std::string(name))))
            return text;
    Log::Error("not found {0}.lua", name);
    return std::nullopt;
}

LuaRef LuaEnvService::GetLuaEnv(const std::string& name) {
    LuaRef table = contextLuaEnv->NewTable();
    const LuaRef meta = contextLuaEnv->NewTable();
    // Reading a name the table lacks falls back to the globals, while plain assignments stay in
    // the table, so scripts with separate tables do not overwrite each other's variables.
    meta.Set("__index", contextLuaEnv->Globals());
    lua_State* L = contextLuaEnv->Raw();
    table.Push();
    meta.Push();
    // This takes the metatable off the stack and the pop below removes the table, leaving the
    // stack as it was.
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
    luaScripts[name].push_back(table);
    return table;
}

LuaRef LuaEnvService::FindLuaEnv(std::string_view name) const {
    const auto found = luaScripts.find(name);
    // With several tables under one name, the oldest remaining one is returned.
    return found == luaScripts.end() || found->second.empty() ? LuaRef() : found->second.front();
}

void LuaEnvService::DelLuaEnv(std::string_view name) {
    if (const auto found = luaScripts.find(name); found != luaScripts.end())
        luaScripts.erase(found);
}

void LuaEnvService::DelLuaEnv(std::string_view name, const LuaRef& env) {
    const auto found = luaScripts.find(name);
    if (found == luaScripts.end())
        return;
    std::erase(found->second, env);
    // The name goes with its last table, so no empty list stays behind.
    if (found->second.empty())
        luaScripts.erase(found);
}

void LuaEnvService::DoString(const std::string& chunk, const std::string& chunkName, const LuaRef& env) {
    contextLuaEnv->Run(chunk, chunkName, env);
}

void LuaEnvService::DoString(const std::vector<char>& chunk, const std::string& chunkName, const LuaRef& env) {
    contextLuaEnv->Run(std::string_view(chunk.data(), chunk.size()), chunkName, env);
}

void LuaEnvService::SafeCall(const LuaRef& function) {
    try {
        function.Call();
    } catch (const LuaError& error) {
        Log::Error("lua error: {0}", error.what());
    }
}

bool LuaEnvService::SafeDoString(const std::string& chunk, const std::string& chunkName, const LuaRef& env) {
    try {
        DoString(chunk, chunkName, env);
        return true;
    } catch (const LuaError& error) {
        Log::Error("lua error: {0}", error.what());
        return false;
    }
}

void LuaEnvService::Update() {
    if (contextLuaEnv)
        contextLuaEnv->Step();
}

void LuaEnvService::UnInit() {
    SingletonMono::UnInit();
    // The tables belong to the Lua state, so the references to them are dropped before it is
    // destroyed.
    luaScripts.clear();
    contextLuaEnv.reset();
}
