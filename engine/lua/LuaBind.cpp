#include "engine/lua/LuaBind.h"

#include "engine/base/Json.h"
#include "engine/base/TypeName.h"

#include <cstdlib>

namespace {

/// What a handle's userdata holds.
struct Handle {
    Referable* target;
    Lifetime life;
    const char* className;
};

std::string MetatableName(std::string_view className) {
    return "lumbri." + std::string(className);
}

Handle* ToHandle(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index))
        return nullptr;
    lua_getfield(L, -1, "__lumbri");
    const bool isHandle = lua_toboolean(L, -1);
    lua_pop(L, 2);
    return isHandle ? static_cast<Handle*>(lua_touserdata(L, index)) : nullptr;
}

int Collect(lua_State* L) {
    static_cast<Handle*>(lua_touserdata(L, 1))->~Handle();
    return 0;
}

int Equal(lua_State* L) {
    const Handle* left = ToHandle(L, 1);
    const Handle* right = ToHandle(L, 2);
    lua_pushboolean(L, left && right && left->target == right->target);
    return 1;
}

int Describe(lua_State* L) {
    const Handle* handle = ToHandle(L, 1);
    lua_pushfstring(L, "%s%s", handle->className, handle->life.IsAlive() ? "" : " (destroyed)");
    return 1;
}

int IsAlive(lua_State* L) {
    const Handle* handle = ToHandle(L, 1);
    lua_pushboolean(L, handle && handle->life.IsAlive());
    return 1;
}

} // namespace

void LuaBind::DefineClass(lua_State* L, std::string_view name, std::string_view base,
                          std::initializer_list<Method> methods) {
    const std::string metatableName = MetatableName(name);
    luaL_newmetatable(L, metatableName.c_str());
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, "__lumbri");
    lua_pushcfunction(L, Collect);
    lua_setfield(L, -2, "__gc");
    // Scripts must not reach `__gc`, which would free a handle that is still in use.
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_pushcfunction(L, Equal);
    lua_setfield(L, -2, "__eq");
    lua_pushcfunction(L, Describe);
    lua_setfield(L, -2, "__tostring");
    lua_newtable(L);
    lua_pushcfunction(L, IsAlive);
    lua_setfield(L, -2, "IsAlive");
    for (const auto& [methodName, function] : methods) {
        lua_pushcfunction(L, function);
        lua_setfield(L, -2, methodName);
    }
    if (!base.empty()) {
        lua_newtable(L);
        luaL_getmetatable(L, MetatableName(base).c_str());
        lua_getfield(L, -1, "__index");
        lua_setfield(L, -3, "__index");
        lua_pop(L, 1);
        lua_setmetatable(L, -2);
    }
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
}

void LuaBind::DefineTable(lua_State* L, std::string_view name, std::initializer_list<Method> methods) {
    lua_newtable(L);
    for (const auto& [methodName, function] : methods) {
        lua_pushcfunction(L, function);
        lua_setfield(L, -2, methodName);
    }
    lua_setglobal(L, std::string(name).c_str());
}

void LuaBind::PushObject(lua_State* L, Referable* object, std::string_view fallback) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    auto* handle = static_cast<Handle*>(lua_newuserdatauv(L, sizeof(Handle), 0));
    std::string className = TypeName(typeid(*object));
    if (luaL_getmetatable(L, MetatableName(className).c_str()) == LUA_TNIL) {
        lua_pop(L, 1);
        className = fallback;
        luaL_getmetatable(L, MetatableName(className).c_str());
    }
    lua_getfield(L, -1, "__name");
    new (handle) Handle{object, object->Life(), lua_tostring(L, -1) + std::string_view("lumbri.").size()};
    lua_pop(L, 1);
    lua_setmetatable(L, -2);
}

Referable& LuaBind::CheckObject(lua_State* L, int index) {
    const Handle* handle = ToHandle(L, index);
    if (!handle)
        luaL_error(L, "bad argument #%d: an object was expected, got %s", index, luaL_typename(L, index));
    else if (!handle->life.IsAlive())
        luaL_error(L, "attempt to use a destroyed %s", handle->className);
    return *handle->target;
}

void LuaBind::RaiseError(lua_State* L, const std::string& message) {
    luaL_where(L, 1);
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
    lua_error(L);
    std::abort(); // not reached: `lua_error` does not return
}

void LuaBind::PushJson(lua_State* L, const Json& value) {
    if (value.IsNull()) {
        lua_pushnil(L);
    } else if (value.IsBool()) {
        lua_pushboolean(L, value.AsBool());
    } else if (value.IsNumber()) {
        const double number = value.AsDouble();
        if (number == static_cast<double>(static_cast<lua_Integer>(number)))
            lua_pushinteger(L, static_cast<lua_Integer>(number));
        else
            lua_pushnumber(L, number);
    } else if (value.IsString()) {
        lua_pushlstring(L, value.AsString().data(), value.AsString().size());
    } else if (value.IsArray()) {
        lua_createtable(L, static_cast<int>(value.AsArray().size()), 0);
        lua_Integer position = 1;
        for (const Json& item : value.AsArray()) {
            PushJson(L, item);
            lua_rawseti(L, -2, position++);
        }
    } else {
        lua_createtable(L, 0, static_cast<int>(value.AsObject().size()));
        for (const auto& [key, item] : value.AsObject()) {
            PushJson(L, item);
            lua_setfield(L, -2, key.c_str());
        }
    }
}
