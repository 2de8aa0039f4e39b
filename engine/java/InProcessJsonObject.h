#pragma once

#include "engine/java/InProcessObject.h"

#include <mutex>
#include <utility>
#include <vector>

/// The in-process stand-in for Java's JSON object: a map from names to strings, numbers and booleans, kept in
/// the order of their first "put". Methods: "put", "get", "getString", "getInt", "getLong", "getDouble",
/// "getBoolean", "optString", "has", "length" and "toString". "getString" of a number gives its text, as in Java.
class InProcessJsonObject final : public InProcessObject {
public:
    /// With one string argument, the object is read from that JSON text; nested values are refused.
    explicit InProcessJsonObject(const JavaArguments& arguments);

private:
    JavaValue Put(const JavaArguments& arguments);

    /// Throws the JSON exception of Java when the key is absent.
    JavaValue Require(const JavaArguments& arguments) const;
    std::string TextOf(const JavaValue& value) const;
    bool Contains(const std::string& key) const;
    std::string ToJson() const;

    mutable std::mutex mutex;
    std::vector<std::pair<std::string, JavaValue>> entries;
};
