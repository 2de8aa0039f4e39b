/*
 * Reads an XML file into a tree of Markup that no longer needs the parser's document. Parse has
 * pugixml check the syntax, and Convert copies element by element, noting the file and line of
 * each so that Fail can name them later. Take lets a reader use up the attributes it knows, so
 * whatever remains is unknown to it.
 */
#include "engine/assets/Markup.h"

#include "engine/base/Format.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

constexpr int maxDepth = 64;

struct Source {
    std::string name;
    std::string text;

    std::string PlaceOf(ptrdiff_t offset) const {
        const std::string_view before = std::string_view(text).substr(0, offset);
        return Format("{0}:{1}", name, std::ranges::count(before, '\n') + 1);
    }
};

Markup Convert(const pugi::xml_node& element, const Source& source, int depth) {
    // The place is filled in first because the checks below report through it.
    Markup markup{element.name(), {}, {}, source.PlaceOf(element.offset_debug())};
    if (element.type() != pugi::node_element)
        markup.Fail("stray text");
    // The root has depth 0, so depth 64 still passes and 65 fails. The limit bounds this
    // function's recursion.
    if (depth > maxDepth)
        markup.Fail("nested too deeply");
    for (const pugi::xml_attribute& attribute : element.attributes())
        markup.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : element.children())
        markup.children.push_back(Convert(child, source, depth + 1));
    return markup;
}

} // namespace

Markup Markup::Parse(const AssetFile& file) {
    const Source source{file.name, file.Read()};
    pugi::xml_document document;
    // Naming UTF-8 keeps pugixml from guessing or converting the encoding, so its offsets fit the
    // bytes of `source.text`.
    const auto result =
        document.load_buffer(source.text.data(), source.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw AssetError(Format("{0}: {1}", source.PlaceOf(result.offset), result.description()));
    return Convert(document.document_element(), source, 0);
}

std::optional<std::string> Markup::Take(std::string_view key) {
    const auto found = std::ranges::find(attributes, key, &Json::Member::key);
    if (found == attributes.end())
        return std::nullopt;
    // The text is copied out before `erase` destroys the attribute. An attribute that is present
    // but empty gives an empty text, not `nullopt`.
    std::string text = found->value.AsString();
    attributes.erase(found);
    return text;
}

void Markup::Fail(std::string_view message) const {
    throw AssetError(Format("{0}: {1}", place, message));
}
