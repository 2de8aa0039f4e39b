#pragma once

#include <string>
#include <string_view>

/// Builders of the rich-text tags that show sprites.
namespace GlybStringUtils {

constexpr std::string_view spriteTag = "<sprite={0}>";
constexpr std::string_view spriteNameTag = "<sprite name={0}>";

/// One sprite tag per character of the number's decimal text: 12 gives "<sprite=1><sprite=2>".
std::string GlybNum(int num);

/// The tag of the sprite of that name.
std::string GlybSprite(std::string_view name);

} // namespace GlybStringUtils
