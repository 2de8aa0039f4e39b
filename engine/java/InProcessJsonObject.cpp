/*
 * Keeps a flat JSON object as a list of key and value pairs and offers it through methods that
 * Invoke finds by name. The constructor reads the optional text and then defines those methods;
 * the getters fetch through Require, and changes go through Put. The mutex is not recursive, so
 * each helper takes it for itself and the method bodies hold no lock when they call one. Bad data
 * raises the JSON exception, while a wrong number of arguments raises JavaError.
 */
#include "engine/java/InProcessJsonObject.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/java/JavaInterop.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* jsonException = "org.json.JSONException";

// Picks the narrowest type for a number: 7 becomes an Int, 3000000000 a Long and 2.5 a Double.
JavaValue FromJson(const std::string& key, const Json& item) {
    if (item.IsString())
        return item.AsString();
    if (item.IsBool())
        return item.AsBool();
    if (item.IsNull())
        return {};
    if (!item.IsNumber())
        throw JavaThrowable(jsonException,
                            Format("the value of \"{0}\" is neither a string, a number nor a boolean", key));
    const double number = item.AsDouble();
    // From 2^53 on, a double no longer represents every whole number, so such values stay Double.
    // The bound also keeps the conversion to int64_t below within range.
    if (std::trunc(number) != number || std::abs(number) >= 0x1p53)
        return number;
    if (std::in_range<int32_t>(item.AsInt64()))
        return static_cast<int32_t>(item.AsInt64());
    return item.AsInt64();
}

Json ToJsonValue(const JavaValue& value) {
    switch (value.Type()) {
    case JavaType::Bool:
        return value.AsBool();
    case JavaType::Int:
        return value.AsInt();
    case JavaType::Long:
        return value.AsLong();
    case JavaType::Double:
        return value.AsDouble();
    case JavaType::String:
        return value.AsString();
    default:
        // Covers an entry that was read from a JSON null, which the constructor keeps.
        return nullptr;
    }
}

} // namespace

InProcessJsonObject::InProcessJsonObject(const JavaArguments& arguments)
    : InProcessObject(std::string(JavaInterop::jsonObjectClass)) {
    if (arguments.size() == 1) {
        try {
            const Json text = Json::Parse(arguments[0].AsString());
            // A nested value makes FromJson throw, so construction fails as a whole instead of
            // dropping the member.
            for (const Json::Member& member : text.AsObject())
                entries.emplace_back(member.key, FromJson(member.key, member.value));
        } catch (const JsonError& error) {
            throw JavaThrowable(jsonException, error.what());
        }
    } else if (!arguments.empty()) {
        throw JavaError("a JSON object is made from nothing or from one JSON text");
    }
    // The bodies capture `this`, so the object must stay where it was built; its mutex already
    // rules out copying and moving.
    Define("put", [this](const JavaArguments& arguments) { return Put(arguments); });
    Define("get", [this](const JavaArguments& arguments) { return Require(arguments); });
    Define("getString", [this](const JavaArguments& arguments) { return JavaValue(TextOf(Require(arguments))); });
    Define("getInt", [this](const JavaArguments& arguments) {
        // The cast drops the fraction, so 2.9 gives 2.
        return JavaValue(static_cast<int32_t>(Require(arguments).AsDouble()));
    });
    Define("getLong", [this](const JavaArguments& arguments) {
        const JavaValue value = Require(arguments);
        // Only a Double goes through the floating-point cast. Sending a Long that way would round
        // 9007199254740993 to 9007199254740992.
        return JavaValue(value.Type() == JavaType::Double ? static_cast<int64_t>(value.AsDouble()) : value.AsLong());
    });
    Define("getDouble", [this](const JavaArguments& arguments) { return JavaValue(Require(arguments).AsDouble()); });
    Define("getBoolean", [this](const JavaArguments& arguments) { return JavaValue(Require(arguments).AsBool()); });
    Define("optString", [this](const JavaArguments& arguments) {
        ExpectArguments("optString", arguments, 2);
        const JavaValue& key = arguments[0];
        // Testing first returns the caller's fallback for an absent key, where Require would
        // throw.
        return Contains(key.AsString()) ? JavaValue(TextOf(Require({key}))) : arguments[1];
    });
    Define("has", [this](const JavaArguments& arguments) {
        ExpectArguments("has", arguments, 1);
        return JavaValue(Contains(arguments[0].AsString()));
    });
    Define("length", [this](const JavaArguments&) {
        const std::lock_guard lock(mutex);
        return JavaValue(static_cast<int32_t>(entries.size()));
    });
    Define("toString", [this](const JavaArguments&) { return JavaValue(ToJson()); });
}

bool InProcessJsonObject::Contains(const std::string& key) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry.first == key; });
}

JavaValue InProcessJsonObject::Put(const JavaArguments& arguments) {
    ExpectArguments("put", arguments, 2);
    const std::string& key = arguments[0].AsString();
    const JavaValue& value = arguments[1];
    if (value.Type() == JavaType::Object)
        throw JavaThrowable(jsonException, Format("the value of \"{0}\" must be a string, a number or a boolean", key));
    // JSON has no notation for infinity or NaN, so they are refused here rather than when the text
    // is written.
    if (value.Type() == JavaType::Double && !std::isfinite(value.AsDouble()))
        throw JavaThrowable(jsonException, Format("the value of \"{0}\" is not a finite number", key));
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
    // Putting null removes the key, and does nothing if it is absent.
    if (value.IsNull()) {
        if (found != entries.end())
            entries.erase(found);
    } else if (found != entries.end()) {
        // Replacing in place keeps the key's position: after putting "a", "b" and "a" again, the
        // order is still "a", "b".
        found->second = value;
    } else {
        entries.emplace_back(key, value);
    }
    return {};
}

// Returns a copy made under the lock, so the caller can go on using the value while another thread
// changes the entry.
JavaValue InProcessJsonObject::Require(const JavaArguments& arguments) const {
    ExpectArguments("get", arguments, 1);
    const std::string& key = arguments[0].AsString();
    const std::lock_guard lock(mutex);
    for (const auto& [name, value] : entries)
        if (name == key)
            return value;
    throw JavaThrowable(jsonException, Format("No value for {0}", key));
}

std::string InProcessJsonObject::TextOf(const JavaValue& value) const {
    switch (value.Type()) {
    case JavaType::String:
        return value.AsString();
    case JavaType::Bool:
        return value.AsBool() ? "true" : "false";
    case JavaType::Double:
        return ToText(value.AsDouble());
    default:
        // Int and Long share this branch, so 7 gives "7" for either type.
        return Format("{0}", value.AsLong());
    }
}

std::string InProcessJsonObject::ToJson() const {
    Json::Object members;
    // Held until the text is complete, so it shows the entries at a single moment, in their stored
    // order.
    const std::lock_guard lock(mutex);
    for (const auto& [key, value] : entries)
        members.push_back({key, ToJsonValue(value)});
    return Json(std::move(members)).ToString();
}
