#include "engine/lua/LuaState.h"

#include "engine/base/Log.h"

namespace {

/// Turns an error object into text; a table or nil still says what it was.
std::string ErrorText(lua_State* L, int index) {
    size_t length = 0;
    const char* text = luaL_tolstring(L, index, &length);
    std::string message(text, length);
    lua_pop(L, 1);
    return message;
}

/// The only `load` that scripts see: compiles text, never a precompiled chunk, whatever mode is asked for.
constexpr std::string_view textOnlyLoad = R"(
local load = load
_G.load = function(chunk, name, mode, ...) return load(chunk, name, "t", ...) end
)";

/// Scripts print into the log: standard output belongs to the program, which may speak a protocol on it.
int Print(lua_State* L) {
    std::string line;
    for (int index = 1; index <= lua_gettop(L); ++index) {
        if (index > 1)
            line += '\t';
        line += ErrorText(L, index);
    }
    Log::Info("{0}", line);
    return 0;
}

void OpenLibrary(lua_State* L, const char* name, lua_CFunction open) {
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

void ClearField(lua_State* L, int table, const char* name) {
    table = lua_absindex(L, table);
    lua_pushnil(L);
    lua_setfield(L, table, name);
}

} // namespace

struct LuaRef::Entry {
    Entry(lua_State* L, std::weak_ptr<bool> alive, int reference)
        : L(L), alive(std::move(alive)), reference(reference) {}
    ~Entry() {
        if (IsOpen())
            luaL_unref(L, LUA_REGISTRYINDEX, reference);
    }
    bool IsOpen() const {
        const auto open = alive.lock();
        return open && *open;
    }

    lua_State* L;
    std::weak_ptr<bool> alive;
    int reference;
};

LuaState::LuaState() : state(luaL_newstate()) {
    if (!state)
        throw LuaError("out of memory for the Lua state");
    lua_pushlightuserdata(state, this);
    lua_setfield(state, LUA_REGISTRYINDEX, "lumbri.state");
    OpenLibraries();
}

LuaState::~LuaState() {
    *alive = false;
    lua_close(state);
}

void LuaState::OpenLibraries() {
    OpenLibrary(state, LUA_GNAME, luaopen_base);
    OpenLibrary(state, LUA_LOADLIBNAME, luaopen_package);
    OpenLibrary(state, LUA_COLIBNAME, luaopen_coroutine);
    OpenLibrary(state, LUA_TABLIBNAME, luaopen_table);
    OpenLibrary(state, LUA_STRLIBNAME, luaopen_string);
    OpenLibrary(state, LUA_MATHLIBNAME, luaopen_math);
    OpenLibrary(state, LUA_UTF8LIBNAME, luaopen_utf8);
    lua_pushglobaltable(state);
    ClearField(state, -1, "dofile");
    ClearField(state, -1, "loadfile");
    lua_pushcfunction(state, Print);
    lua_setfield(state, -2, "print");
    lua_pop(state, 1);
    lua_getglobal(state, LUA_LOADLIBNAME);
    ClearField(state, -1, "loadlib");
    ClearField(state, -1, "searchpath");
    ClearField(state, -1, "cpath");
    ClearField(state, -1, "path");
    // Only the preloaded modules and the finder are searched, so a module name never becomes a file path.
    lua_getfield(state, -1, "searchers");
    lua_rawgeti(state, -1, 1);
    lua_newtable(state);
    lua_insert(state, -2);
    lua_rawseti(state, -2, 1);
    lua_pushcfunction(state, FindModule);
    lua_rawseti(state, -2, 2);
    lua_setfield(state, -3, "searchers");
    lua_pop(state, 2);
    Run(textOnlyLoad, "=load", {});
}

void LuaState::SetModuleFinder(ModuleFinder moduleFinder) {
    finder = std::move(moduleFinder);
}

int LuaState::FindModule(lua_State* L) {
    const std::string name = luaL_checkstring(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, "lumbri.state");
    auto* self = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    std::optional<std::string> text;
    std::string failure;
    try {
        if (self->finder)
            text = self->finder(name);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty())
        return luaL_error(L, "error finding module '%s': %s", name.c_str(), failure.c_str());
    if (!text) {
        lua_pushfstring(L, "\n\tno asset '%s'", name.c_str());
        return 1;
    }
    const std::string chunkName = "@" + name;
    if (luaL_loadbufferx(L, text->data(), text->size(), chunkName.c_str(), "t") != LUA_OK)
        return luaL_error(L, "error loading module '%s': %s", name.c_str(), lua_tostring(L, -1));
    lua_pushstring(L, name.c_str());
    return 2;
}

void LuaState::Run(std::string_view text, const std::string& chunkName, const LuaRef& env) {
    const std::string name = "@" + chunkName;
    if (luaL_loadbufferx(state, text.data(), text.size(), name.c_str(), "t") != LUA_OK) {
        std::string message = ErrorText(state, -1);
        lua_pop(state, 1);
        throw LuaError(message);
    }
    if (env) {
        env.Push();
        // The first upvalue of a main chunk is its environment.
        lua_setupvalue(state, -2, 1);
    }
    Call(0, 0);
}

void LuaState::Call(int arguments, int results) {
    if (lua_pcall(state, arguments, results, 0) == LUA_OK)
        return;
    std::string message = ErrorText(state, -1);
    lua_pop(state, 1);
    throw LuaError(message);
}

LuaRef LuaState::NewTable() {
    lua_newtable(state);
    LuaRef table = LuaRef::FromStack(state, -1);
    lua_pop(state, 1);
    return table;
}

LuaRef LuaState::Globals() {
    lua_pushglobaltable(state);
    LuaRef globals = LuaRef::FromStack(state, -1);
    lua_pop(state, 1);
    return globals;
}

void LuaState::Step() {
    lua_gc(state, LUA_GCSTEP, 0);
}

LuaRef LuaRef::FromStack(lua_State* L, int index) {
    LuaRef made;
    if (lua_isnoneornil(L, index))
        return made;
    lua_getfield(L, LUA_REGISTRYINDEX, "lumbri.state");
    auto* owner = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    lua_pushvalue(L, index);
    // The main thread, since a coroutine that made the reference may be collected before it.
    made.entry = std::make_shared<Entry>(owner->state, owner->alive, luaL_ref(L, LUA_REGISTRYINDEX));
    return made;
}

LuaRef::operator bool() const {
    return entry && entry->IsOpen();
}

bool LuaRef::IsTable() const {
    if (!*this)
        return false;
    Push();
    const bool isTable = lua_istable(entry->L, -1);
    lua_pop(entry->L, 1);
    return isTable;
}

lua_State* LuaRef::State() const {
    return *this ? entry->L : nullptr;
}

void LuaRef::Push(lua_State* onto) const {
    if (*this)
        lua_rawgeti(onto ? onto : entry->L, LUA_REGISTRYINDEX, entry->reference);
}

void LuaRef::Set(std::string_view key, const std::function<void(lua_State*)>& push) const {
    if (!IsTable())
        return;
    lua_State* L = entry->L;
    Push();
    lua_pushlstring(L, key.data(), key.size());
    push(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void LuaRef::Set(std::string_view key, const LuaRef& value) const {
    Set(key, [&value](lua_State* L) {
        if (value)
            value.Push(L);
        else
            lua_pushnil(L);
    });
}

void LuaRef::SetString(std::string_view key, std::string_view value) const {
    Set(key, [value](lua_State* L) { lua_pushlstring(L, value.data(), value.size()); });
}

LuaRef LuaRef::Get(std::string_view key) const {
    if (!IsTable())
        return {};
    lua_State* L = entry->L;
    Push();
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2);
    LuaRef value = FromStack(L, -1);
    lua_pop(L, 2);
    return value;
}

void LuaRef::Call() const {
    Call([](lua_State*) { return 0; });
}

void LuaRef::Call(const std::function<int(lua_State*)>& push) const {
    if (!*this)
        return;
    lua_getfield(entry->L, LUA_REGISTRYINDEX, "lumbri.state");
    auto* owner = static_cast<LuaState*>(lua_touserdata(entry->L, -1));
    lua_pop(entry->L, 1);
    Push();
    const int arguments = push(entry->L);
    owner->Call(arguments, 0);
}
