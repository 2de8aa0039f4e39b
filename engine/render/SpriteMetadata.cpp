/*
 * Reads a sprite's border and pixels per unit from the root element of an SVG. Text that is not
 * XML, or has no `svg` root, gives the defaults, while an attribute that is present but malformed
 * throws. Both attributes pass through one number parser, and `Read` then checks the count it
 * needs.
 */
#include "engine/render/SpriteMetadata.h"

#include "engine/assets/AssetIndex.h"
#include "engine/base/Format.h"

#include <pugixml.hpp>

#include <charconv>

namespace {

/// The numbers between blanks; none when anything else is there.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (true) {
        while (at != end && (*at == ' ' || *at == ','))
            ++at;
        if (at == end)
            return numbers;
        float number = 0;
        // Parsing stops at the first character that does not fit, so "4px" yields 4 and is then
        // rejected at the "p" on the next round.
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || number < 0)
            return std::nullopt;
        numbers.push_back(number);
        at = next;
    }
}

} // namespace

SpriteMetadata SpriteMetadata::Read(std::string_view fileName, std::string_view text) {
    SpriteMetadata metadata;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return metadata;
    const pugi::xml_node root = document.child("svg");
    if (const pugi::xml_attribute border = root.attribute("data-border")) {
        const auto numbers = Numbers(border.value());
        if (!numbers || numbers->size() != 4)
            throw AssetError(Format("{0}: data-border needs four sizes in pixels, \"left bottom right top\", not "
                                    "\"{1}\"",
                                    fileName, border.value()));
        metadata.border = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    }
    if (const pugi::xml_attribute ppu = root.attribute("data-ppu")) {
        const auto numbers = Numbers(ppu.value());
        // Zero is allowed in a border but not here, because sizes are divided by this value.
        if (!numbers || numbers->size() != 1 || numbers->front() <= 0)
            throw AssetError(
                Format("{0}: data-ppu needs a number of pixels above 0, not \"{1}\"", fileName, ppu.value()));
        metadata.pixelsPerUnit = numbers->front();
    }
    return metadata;
}
