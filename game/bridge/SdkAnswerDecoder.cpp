/*
 * Turns the values that the SDK passes from Java into C++ text and objects, and reports answers
 * that cannot be read as a record.
 */
#include "game/bridge/SdkAnswerDecoder.h"

#include "engine/base/Log.h"
#include "game/bridge/SecretMask.h"

std::string JsonTextOf(const JavaValue& value) {
    // A string already is the JSON text; any other value is treated as an object and asked for its
    // text through Java.
    if (value.Type() == JavaType::String)
        return value.AsString();
    return JavaInterop::Get().Call(value.AsObject(), "toString", JavaType::String).AsString();
}

std::string TextAt(const JavaArguments& arguments, size_t index) {
    const JavaValue& value = arguments.at(index);
    return value.IsNull() ? std::string() : value.AsString();
}

JavaObject ObjectAt(const JavaArguments& arguments, size_t index) {
    const JavaValue& value = arguments.at(index);
    return value.Type() == JavaType::Object ? value.AsObject() : JavaObject();
}

void LogUnreadableAnswer(std::string_view record, const std::string& problem) {
    // The problem text comes from reading the answer itself, so it goes through the mask before it
    // reaches the log.
    Log::Error("The SDK's answer is no {0}: {1}", record, SecretMask::Apply(problem));
}
