/*
 * Parses JSON text into ordered values, gives checked access to them and writes them back as
 * compact text. Parsing runs on events: a builder keeps a stack of the containers still open and
 * hands each finished value to the one around it, or to the result when none is open. The typed
 * readers share one check that throws when the value holds another kind. Writing recurses through
 * the tree, and equality is defined on the text that it produces.
 */
#include "engine/base/Json.h"

#include "engine/base/Format.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

// Bounds the recursion of later work on a parsed value, such as writing or destroying it.
constexpr size_t maxDepth = 64;

/// Builds the value from the parser's events, with no intermediate document.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(uint64_t number) override {
        const bool fits = number <= std::numeric_limits<int64_t>::max();
        // The parser reports integers without a minus sign here. Those above the `int64_t`
        // maximum, such as 9223372036854775808, become doubles and may lose digits.
        return fits ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
    }

    bool key(std::string& name) override {
        // The null holds the place until the value's own event, when `Add` overwrites the last
        // member. A repeated key is appended again, and `Find` then returns the first.
        open.back().members.push_back({std::move(name), nullptr});
        return true;
    }

    // The parser's own message quotes the input, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(Format("not valid JSON at byte {0}", position));
    }

private:
    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array items;
    };

    bool Add(Json item) {
        if (open.empty())
            result = std::move(item);
        else if (open.back().isObject)
            open.back().members.back().value = std::move(item);
        else
            open.back().items.push_back(std::move(item));
        return true;
    }

    bool Open(bool isObject) {
        if (open.size() == maxDepth)
            throw JsonError(Format("JSON nested deeper than {0} levels", maxDepth));
        open.push_back({isObject, {}, {}});
        return true;
    }

    bool Close() {
        // The container must leave the stack before `Add` runs, so that `open.back()` is its
        // parent; for the outermost one the stack is then empty and `Add` sets `result`.
        Container closed = std::move(open.back());
        open.pop_back();
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    std::vector<Container> open;
};

std::string Quote(const std::string& text) {
    // UTF-8 is written unescaped, and invalid bytes become the replacement character, where the
    // library's default would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Number>
std::string Shortest(Number number) {
    // JSON has no infinity or NaN, so both are written as null. The template keeps a float a
    // float: 0.1f gives "0.1", not the longer digits of its double.
    return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
// Widened so that the variant has a single integer kind to test for.
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(number) {}
Json::Json(double number) : value(number) {}
// Without this overload a text literal would convert to `bool` and be stored as true.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The result can be ignored because `parse_error` throws. Empty text and anything left over
    // after the value also end there.
    nlohmann::json::sax_parse(text, &builder);
    // A member of a local object is not moved implicitly, so without `std::move` the whole tree
    // would be copied.
    return std::move(builder.result);
}

std::string Json::ToString() const {
    std::string out;
    Write(out);
    return out;
}

void Json::Write(std::string& out) const {
    const char* separator = "";
    if (IsArray()) {
        out += '[';
        for (const Json& item : AsArray()) {
            // Gives the empty text before the first item and a comma before later ones.
            out += std::exchange(separator, ",");
            item.Write(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const Member& member : AsObject()) {
            out += std::exchange(separator, ",") + Quote(member.key) + ':';
            member.value.Write(out);
        }
        out += '}';
    } else if (IsString()) {
        out += Quote(AsString());
    } else if (const auto* integer = std::get_if<int64_t>(&value)) {
        out += std::to_string(*integer);
    } else if (const auto* single = std::get_if<float>(&value)) {
        // Must come before the `IsNumber` branch, where `AsDouble` would widen the float and
        // lengthen its text.
        out += Shortest(*single);
    } else if (IsNumber()) {
        out += Shortest(AsDouble());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}

bool Json::IsNumber() const {
    return std::holds_alternative<int64_t>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<double>(value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(value);
}

// The reference points into this value, so it is valid only until the value is changed or
// destroyed.
template <class T>
const T& Json::Expect(const char* expected) const {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(Format("expected {0}", expected));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    // An integer such as 3000000000 throws here instead of wrapping to a negative `int`.
    if (!std::in_range<int>(number))
        throw JsonError("the integer is out of range");
    return static_cast<int>(number);
}

int64_t Json::AsInt64() const {
    // Below 2^53 a double holds integers exactly, so 3.0 gives 3. Larger values must be stored as
    // `int64_t` and are returned untouched: 9007199254740993 would become 9007199254740992 through
    // a double. A 3.5, an infinity or a text also reaches `Expect`, which throws.
    constexpr double largestExact = 0x1p53;
    if (IsNumber() && std::trunc(AsDouble()) == AsDouble() && std::abs(AsDouble()) < largestExact)
        return static_cast<int64_t>(AsDouble());
    return Expect<int64_t>("an integer");
}

double Json::AsDouble() const {
    if (const auto* integer = std::get_if<int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* single = std::get_if<float>(&value))
        return *single;
    return Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

// Searches linearly. The pointer refers into this object, and a `Set` that appends a key may
// invalidate it.
const Json* Json::Find(std::string_view key) const {
    if (IsObject())
        for (const Member& member : AsObject())
            if (member.key == key)
                return &member.value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* found = Find(key))
        return *found;
    throw JsonError(Format("the key \"{0}\" is missing", key));
}

void Json::Set(std::string_view key, Json item) {
    if (IsNull())
        value = Object();
    // A replaced key keeps its position. For a value that is neither null nor an object, `Find`
    // gives null and `AsObject` then throws.
    if (const Json* found = Find(key))
        *const_cast<Json*>(found) = std::move(item);
    else
        const_cast<Object&>(AsObject()).push_back({std::string(key), std::move(item)});
}

bool Json::operator==(const Json& other) const {
    // Key order therefore counts: {"a":1,"b":2} differs from {"b":2,"a":1}. The number's stored
    // type does not: 0.5f equals 0.5.
    return ToString() == other.ToString();
}
