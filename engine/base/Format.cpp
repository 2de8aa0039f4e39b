/*
 * Turns numbers into text and back, and fills the placeholders of patterns. The two directions
 * depend on each other: fixed decimals are found by writing the number in the general format,
 * parsing that text and rounding the result. Placeholders use the same strict integer parser for
 * their index and decimals, and what it rejects stays in the output as plain text. Nothing here
 * keeps state between calls.
 */
#include "engine/base/Format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

constexpr int doubleDigits = 15;
constexpr int floatDigits = 7;

std::string General(double value, int digits) {
    // Comparing with 0 also catches negative zero, which would otherwise be written as "-0".
    return fmt::format("{:.{}G}", value == 0 ? 0.0 : value, digits);
}

/// Rounds the number as the general format shows it, so 1.005 gives 1.01 although its double lies just below.
std::string Fixed(double value, int digits, int decimals) {
    // For 1.005 and 2 decimals, the product is just below 100.5, its 15-digit text is "100.5",
    // which rounds to 101 and gives 1.01. Infinities and NaN do not parse, so they fall back to
    // the plain product.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(ParseDouble(General(value * scale, digits)).value_or(value * scale)) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and is therefore
    // rejected instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Checking `stop` rejects trailing characters, as in "12px"; a number too large for T arrives
    // as an error.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The text for the inside of one pair of braces; none when that is not a placeholder.
std::optional<std::string> Expand(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    const size_t style = inside.find(":f");
    const std::optional<int> index = ParseInt(inside.substr(0, style));
    // A negative index becomes a huge `size_t`, so this one comparison rejects it too.
    if (!index || static_cast<size_t>(*index) >= arguments.size())
        return std::nullopt;
    if (style == std::string_view::npos)
        return arguments.begin()[*index].ToString(std::nullopt);
    const std::optional<int> decimals = ParseInt(inside.substr(style + 2));
    if (!decimals || *decimals < 0 || *decimals > doubleDigits)
        return std::nullopt;
    return arguments.begin()[*index].ToString(decimals);
}

} // namespace

std::string ToText(double value) {
    return General(value, doubleDigits);
}

std::string ToText(float value) {
    return General(value, floatDigits);
}

std::string ToFixed(double value, int decimals) {
    return Fixed(value, doubleDigits, decimals);
}

std::string ToFixed(float value, int decimals) {
    // Going through the 7-digit text drops the noise of widening: 1.005f is about 1.004999995 as a
    // double, but its text "1.005" gives "1.01".
    return Fixed(ParseDouble(ToText(value)).value_or(value), doubleDigits, decimals);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The pieces are views into `text`, whose characters must outlive them. An empty text gives one
// empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string FormatArgument::ToString(std::optional<int> decimals) const {
    if (const auto* number = std::get_if<int64_t>(&value))
        return decimals ? ToFixed(static_cast<double>(*number), *decimals) : std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value))
        return decimals ? ToFixed(*number, *decimals) : ToText(*number);
    if (const auto* number = std::get_if<double>(&value))
        return decimals ? ToFixed(*number, *decimals) : ToText(*number);
    return std::string(std::get<std::string_view>(value));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        const auto text =
            close == std::string_view::npos ? std::nullopt : Expand(pattern.substr(at + 1, close - at - 1), arguments);
        if (text) {
            result += *text;
            at = close;
        } else {
            // Only the brace itself is copied, so a placeholder further in is still found: "{{0}}"
            // with 7 gives "{7}". Inserted text is never scanned again, so braces within an
            // argument stay as they are.
            result += pattern[at];
        }
    }
    return result;
}
