#pragma once

#include "engine/assets/AssetIndex.h"
#include "engine/base/Json.h"

#include <optional>

/// An XML element with everything in it; the form in which templates and other marked-up assets are read.
struct Markup {
    std::string tag;

    /// Every value is a text.
    Json::Object attributes;
    std::vector<Markup> children;

    /// File and line, for messages.
    std::string place;

    /// The file's root element. Throws `AssetError`.
    static Markup Parse(const AssetFile& file);

    /// Removes an attribute and gives its text.
    std::optional<std::string> Take(std::string_view key);

    /// Throws an `AssetError` that names the place.
    [[noreturn]] void Fail(std::string_view message) const;
};
