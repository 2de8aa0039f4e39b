/*
 * Wraps text or numbers in rich-text colour or size tags. Text is coloured by plain joining; the
 * other overloads fill one of two shared patterns.
 */
#include "game/core/StringTools.h"

#include "engine/base/Format.h"

namespace {

// In both patterns argument 0 is the tag's attribute and argument 1 the content, the reverse of
// the methods' parameter order.
constexpr std::string_view colorPattern = "<color=#{0}>{1}</color>";
constexpr std::string_view sizePattern = "<size={0}>{1}</size>";

} // namespace

std::string StringTools::Color(std::string_view text, std::string_view colorCode) {
    return "<color=#" + std::string(colorCode) + ">" + std::string(text) + "</color>";
}

std::string StringTools::Color(int num, std::string_view colorCode) {
    return Format(colorPattern, colorCode, num);
}

std::string StringTools::Color(float num, std::string_view colorCode) {
    return Format(colorPattern, colorCode, num);
}

std::string StringTools::Color(double num, std::string_view colorCode) {
    return Format(colorPattern, colorCode, num);
}

std::string StringTools::Size(std::string_view text, float size) {
    return Format(sizePattern, size, text);
}

std::string StringTools::Size(int num, float size) {
    // `Size(7, 55)` passes 55 first and gives "<size=55>7</size>".
    return Format(sizePattern, size, num);
}

std::string StringTools::Size(float num, float size) {
    return Format(sizePattern, size, num);
}

std::string StringTools::Size(double num, float size) {
    return Format(sizePattern, size, num);
}
