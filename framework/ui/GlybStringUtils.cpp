/*
 * Fills the sprite tag templates with digits or names.
 */
#include "framework/ui/GlybStringUtils.h"

#include "engine/base/Format.h"

std::string GlybStringUtils::GlybNum(int num) {
    std::string tags;
    // A minus sign counts too: -5 gives two tags.
    for (const char digit : std::to_string(num))
        tags += Format(spriteTag, std::string(1, digit));
    return tags;
}

std::string GlybStringUtils::GlybSprite(std::string_view name) {
    return Format(spriteNameTag, name);
}
