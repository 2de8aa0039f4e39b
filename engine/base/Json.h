#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A text that is not JSON, or a value of another kind than its reader needs.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their keys, and a float is written as short as a float reads.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(int number);
    Json(int64_t number);
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);

    /// `Json::Object{{"level_id", 3}, {"name", "fox"}}`.
    Json(Object members);

    // Out of line: the variant's copying code is large and would otherwise land in every file.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`, also for nesting that is absurdly deep.
    static Json Parse(std::string_view text);

    /// Compact, without white space.
    std::string ToString() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// These throw `JsonError` for a value of another kind. An integer may be written "3.0" but not "3.5".
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// Null when the key is absent or this is not an object.
    const Json* Find(std::string_view key) const;

    /// Throws `JsonError` when the key is absent.
    const Json& operator[](std::string_view key) const;

    /// Replaces the key's value or appends it; a null becomes an object first.
    void Set(std::string_view key, Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(const char* expected) const;
    void Write(std::string& out) const;

    std::variant<std::nullptr_t, bool, int64_t, float, double, std::string, Array, Object> value;
};

struct Json::Member {
    std::string key;
    Json value;
};
