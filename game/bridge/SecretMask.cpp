#include "game/bridge/SecretMask.h"

#include <regex>

namespace {

/// "key":"value", with escapes inside the value.
const std::regex& JsonSecret() {
    static const std::regex pattern(R"re(("(?:st|access_token|token|ToponAppKey)"\s*:\s*")(?:[^"\\]|\\.)*")re");
    return pattern;
}

/// key=value, up to the next separator.
const std::regex& QuerySecret() {
    static const std::regex pattern(R"re(\b((?:st|access_token|token|ToponAppKey)=)[^&\s"]*)re");
    return pattern;
}

} // namespace

std::string SecretMask::Apply(std::string_view text) {
    const std::string replacement = "$1" + std::string(hidden);
    const std::string json = std::regex_replace(std::string(text), JsonSecret(), replacement + "\"");
    return std::regex_replace(json, QuerySecret(), replacement);
}
