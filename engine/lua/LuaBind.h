#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/lua/LuaState.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

class Json;

/// Hands C++ objects to scripts as checked handles. A handle names its class; its methods are those of the class
/// and of its bases. A script that uses a handle whose object has been destroyed gets a Lua error, with its chunk
/// name and line, instead of reaching freed memory.
namespace LuaBind {

using Method = std::pair<const char*, lua_CFunction>;

/// Makes class `name` known, with the methods of `base` (which must be defined first; empty for none) and its own.
void DefineClass(lua_State* L, std::string_view name, std::string_view base, std::initializer_list<Method> methods);

/// Sets a global table of functions, such as the static helpers of a class.
void DefineTable(lua_State* L, std::string_view name, std::initializer_list<Method> methods);

/// Pushes a handle of the object as the first defined class among its own class name and `fallback`; nil for null.
void PushObject(lua_State* L, Referable* object, std::string_view fallback);

/// Raises the message as a Lua error at the caller's line.
[[noreturn]] void RaiseError(lua_State* L, const std::string& message);

/// The object of the handle at `index`. Raises a Lua error when the value is no handle or its object is gone.
Referable& CheckObject(lua_State* L, int index);

/// The object of the handle at `index` as a T; raises a Lua error when it is none.
template <class T>
T& Check(lua_State* L, int index) {
    if (T* typed = dynamic_cast<T*>(&CheckObject(L, index)))
        return *typed;
    RaiseError(L, "bad argument #" + std::to_string(index) + ": the object is not a " + TypeName(typeid(T)));
}

/// Runs a binding's body; a C++ exception it throws becomes a Lua error with the exception's message, since the
/// interpreter would otherwise swallow it without one.
template <lua_CFunction body>
int Guarded(lua_State* L) {
    std::string failure;
    try {
        return body(L);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    RaiseError(L, failure);
}

/// Pushes a JSON value as the matching Lua value: objects and arrays become tables.
void PushJson(lua_State* L, const Json& value);

} // namespace LuaBind
