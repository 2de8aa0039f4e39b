#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct lua_State;

/// An error raised while compiling or running a script. The message starts with the chunk name and line where
/// the script has one, as in "UILuaTest:12: attempt to call a nil value".
class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value kept alive for C++ in the registry of a state: a table, a function. Copies share the one entry, which
/// is released with the last copy. Once the state is gone a reference reads as nil and releases nothing.
class LuaRef {
public:
    LuaRef() = default;

    /// Takes the value at `index` of the stack, leaving the stack as it is.
    static LuaRef FromStack(lua_State* L, int index);

    /// False for nil, for an empty reference and after the state has closed.
    explicit operator bool() const;
    bool IsTable() const;

    /// Pushes the value on the stack of `onto` (a thread of the same state), or of the state's main thread; does
    /// nothing when the state is gone.
    void Push(lua_State* onto = nullptr) const;
    lua_State* State() const;

    /// Sets a field of a table to whatever `push` leaves on the stack.
    void Set(std::string_view key, const std::function<void(lua_State*)>& push) const;
    void Set(std::string_view key, const LuaRef& value) const;
    void SetString(std::string_view key, std::string_view value) const;

    /// A field of a table; empty when the field is nil or this is no table.
    LuaRef Get(std::string_view key) const;

    /// Calls a function without arguments, ignoring its results. Throws `LuaError`.
    void Call() const;

    /// Calls a function with the arguments that `push` leaves on the stack (it gives their number), ignoring its
    /// results. Throws `LuaError`.
    void Call(const std::function<int(lua_State*)>& push) const;

    /// The same entry, not an equal value.
    bool operator==(const LuaRef& other) const { return entry == other.entry; }

private:
    struct Entry;
    std::shared_ptr<Entry> entry;
};
