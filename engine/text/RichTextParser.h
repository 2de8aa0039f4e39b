#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

/// An inline picture: `<sprite=N>` names the Nth of the text's sprites, `<sprite name=X>` one by its name.
struct SpriteTag {
    std::optional<int> index;
    std::string name;

    bool operator==(const SpriteTag&) const = default;
};

/// The look that a text starts with, before any tag.
struct TextStyle {
    Color color;

    /// In canvas units.
    float size = 14;
    bool isBold = false;
    bool isItalic = false;
};

/// A stretch of text in one style, or one inline sprite.
struct TextRun {
    /// UTF-8; empty for a sprite.
    std::string text;
    TextStyle style;

    /// Whether a colour tag gives the colour, rather than the base style.
    bool hasOwnColor = false;

    /// The place of the link's id in `RichText::links`; -1 outside links.
    int link = -1;
    std::optional<SpriteTag> sprite;
};

/// A text split into runs, with the ids of its links in order of appearance.
struct RichText {
    std::vector<TextRun> runs;
    std::vector<std::string> links;

    void Clear() {
        runs.clear();
        links.clear();
    }
};

/// Reads the markup of rich text:
///
///     <color=#rrggbb> <color=#rrggbbaa> <color="#hex"> <color=red> ... </color>
///     <size=14> <size= 14> ... </size>   (canvas units)
///     <b> ... </b>  <i> ... </i>
///     <sprite=3>  <sprite name=coin>
///     <link=id> <link="id"> ... </link>
///
/// Tags nest, and one left open runs to the end. A tag that is unknown or malformed, or a closing tag with nothing
/// open, is shown as it stands.
class RichTextParser {
public:
    /// With `isRich` false the markup is one run, shown as it stands. Reuses the memory of `into`.
    static void Parse(std::string_view markup, const TextStyle& base, bool isRich, RichText& into);

    static RichText Parse(std::string_view markup, const TextStyle& base, bool isRich = true) {
        RichText parsed;
        Parse(markup, base, isRich, parsed);
        return parsed;
    }
};
