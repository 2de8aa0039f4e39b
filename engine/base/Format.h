#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Numbers to text and back, the same in every locale.

/// The general format: at most 15 significant digits for a double and 7 for a float, no trailing zeros.
std::string ToText(double value);
std::string ToText(float value);

/// Exactly `decimals` decimals; halves round away from zero.
std::string ToFixed(double value, int decimals);
std::string ToFixed(float value, int decimals);

/// These accept blanks around the number and nothing else; infinities and NaN are not numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// One argument of `Format`. It borrows a text, so it must not outlive the call.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::string ToString(std::optional<int> decimals) const;

private:
    std::variant<int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Replaces "{0}" by the first argument and "{1:f2}" by the second with two decimals. Patterns may come from a
/// server table, so anything else in braces stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}
