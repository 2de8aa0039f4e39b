#include "game/bridge/SdkAnswerDecoder.h"

#include "engine/base/Log.h"
#include "game/bridge/SecretMask.h"

std::string JsonTextOf(const JavaValue& value) {
    if (value.Type() == JavaType::String)
        return value.AsString();
    return JavaInterop::Get().Call(value.AsObject(), "toString", JavaType::String).AsString();
}

void LogUnreadableAnswer(std::string_view record, const std::string& problem) {
    Log::Error("The SDK's answer is no {0}: {1}", record, SecretMask::Apply(problem));
}
