#include "framework/core/LogMask.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<std::string_view, 3> secretKeys{"st", "access_token", "token"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

/// The end of a JSON string whose opening quote is just before `at`: the index of its closing quote.
size_t EndOfString(std::string_view text, size_t at, std::string_view quote) {
    while (at < text.size() && !text.substr(at).starts_with(quote))
        at += quote.size() == 1 && text[at] == '\\' ? 2 : 1;
    return std::min(at, text.size());
}

/// The end of an object or a list that opens at `at`: just past its closing bracket.
size_t EndOfContainer(std::string_view text, size_t at) {
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            at = EndOfString(text, at + 1, "\"");
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return text.size();
}

/// The end of a number or a literal.
size_t EndOfScalar(std::string_view text, size_t at) {
    while (at < text.size() && !IsBlank(text[at]) &&
           std::string_view(",}]\\\"&").find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

/// A value to hide: where it begins and where it ends.
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

/// When a secret JSON key, quoted with `quote`, begins at `at`: the span of its value.
std::optional<Span> JsonValueAt(std::string_view text, size_t at, std::string_view quote) {
    if (!text.substr(at).starts_with(quote))
        return std::nullopt;
    const size_t keyBegin = at + quote.size();
    const size_t keyEnd = text.find(quote, keyBegin);
    if (keyEnd == std::string_view::npos || !LogMask::IsSecretKey(text.substr(keyBegin, keyEnd - keyBegin)))
        return std::nullopt;
    size_t value = SkipBlanks(text, keyEnd + quote.size());
    if (value >= text.size() || text[value] != ':')
        return std::nullopt;
    value = SkipBlanks(text, value + 1);
    if (text.substr(value).starts_with(quote)) {
        const size_t begin = value + quote.size();
        return Span{begin, EndOfString(text, begin, quote)};
    }
    if (quote.size() == 1 && value < text.size() && (text[value] == '{' || text[value] == '['))
        return Span{value, EndOfContainer(text, value)};
    return Span{value, EndOfScalar(text, value)};
}

/// When a secret query key begins at `at`, just after "?" or "&": the span of its value.
std::optional<Span> QueryValueAt(std::string_view text, size_t at) {
    const size_t equals = text.find('=', at);
    if (equals == std::string_view::npos || !LogMask::IsSecretKey(text.substr(at, equals - at)))
        return std::nullopt;
    size_t end = equals + 1;
    while (end < text.size() && !IsBlank(text[end]) &&
           std::string_view("&#\"").find(text[end]) == std::string_view::npos)
        ++end;
    return Span{equals + 1, end};
}

std::optional<Span> SecretValueAt(std::string_view text, size_t at) {
    if (text[at] == '\\')
        return JsonValueAt(text, at, "\\\"");
    if (text[at] == '"')
        return JsonValueAt(text, at, "\"");
    if ((text[at] == '?' || text[at] == '&') && at + 1 < text.size())
        return QueryValueAt(text, at + 1);
    return std::nullopt;
}

} // namespace

bool LogMask::IsSecretKey(std::string_view key) {
    return std::ranges::find(secretKeys, key) != secretKeys.end();
}

std::string LogMask::Hide(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::optional<Span> value = SecretValueAt(text, at);
        if (!value)
            continue;
        shown.append(text.substr(copied, value->begin - copied)).append(mask);
        copied = value->end;
        at = std::max(at, value->end > 0 ? value->end - 1 : 0);
    }
    shown.append(text.substr(std::min(copied, text.size())));
    return shown;
}
