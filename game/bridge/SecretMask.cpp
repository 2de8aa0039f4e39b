#include "game/bridge/SecretMask.h"

#include <regex>

namespace {

/// "ToponAppKey":"value", with escapes inside the value.
const std::regex& JsonAdKey() {
    static const std::regex pattern(R"re(("ToponAppKey"\s*:\s*")(?:[^"\\]|\\.)*")re");
    return pattern;
}

/// key=value anywhere in free text, up to the next separator; `LogMask` takes this form only after "?" or "&".
const std::regex& QuerySecret() {
    static const std::regex pattern(R"re(\b((?:st|access_token|token|ToponAppKey)=)[^&\s"]*)re");
    return pattern;
}

} // namespace

std::string SecretMask::Apply(std::string_view text) {
    const std::string replacement = "$1" + std::string(hidden);
    const std::string masked = std::regex_replace(LogMask::Hide(text), JsonAdKey(), replacement + "\"");
    return std::regex_replace(masked, QuerySecret(), replacement);
}
