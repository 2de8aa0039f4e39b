/*
 * Turns colour text into a `Color`: a known name is first swapped for its hex code, then names and
 * codes share one path that reads the digits as a single number and cuts it into channels.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000"},     {"blue", "#00f"},      {"clear", "#00000000"}, {"green", "#008000"}, {"grey", "#808080"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#f00"},        {"white", "#fff"},    {"yellow", "#ff0"},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, code] : namedColors)
        if (name == text)
            text = code;
    if (!text.starts_with('#'))
        return std::nullopt;

    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character was no hex digit. A bare "#" or an overlong
    // number passes here and is refused by the length switch.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    const auto channel = [bits](int shift, unsigned mask) { return static_cast<int>(bits >> shift & mask); };
    switch (text.size() - 1) {
    case 3:
        // Multiplying by 17 doubles a digit: "#f80" gives 15, 8, 0 and so 255, 136, 0.
        return FromBytes(channel(8, 15) * 17, channel(4, 15) * 17, channel(0, 15) * 17);
    case 6:
        return FromBytes(channel(16, 255), channel(8, 255), channel(0, 255));
    case 8:
        return FromBytes(channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255));
    default:
        return std::nullopt;
    }
}
