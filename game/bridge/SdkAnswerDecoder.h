#pragma once

#include "engine/base/Fields.h"
#include "engine/base/TypeName.h"
#include "engine/java/JavaInterop.h"

#include <optional>

/// Reads a record that the SDK gives as JSON text or as a Java JSON object; none, with an error line, when it
/// does not fit.
template <Record T>
std::optional<T> RecordFromJava(const JavaValue& value);

/// The JSON text of an answer value: the text itself, or the object's "toString".
std::string JsonTextOf(const JavaValue& value);

/// The answer's text argument at the index; empty for a null. Throws `std::out_of_range` when it is missing.
std::string TextAt(const JavaArguments& arguments, size_t index);

/// The answer's argument at the index when it is an object; empty otherwise.
JavaObject ObjectAt(const JavaArguments& arguments, size_t index);

void LogUnreadableAnswer(std::string_view record, const std::string& problem);

template <Record T>
std::optional<T> RecordFromJava(const JavaValue& value) {
    try {
        return FromJson<T>(Json::Parse(JsonTextOf(value)));
    } catch (const std::exception& error) {
        LogUnreadableAnswer(TypeName(typeid(T)), error.what());
        return std::nullopt;
    }
}
