#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/text/RichTextParser.h"

#include <functional>

class Font;

/// Where the block of lines sits in the rectangle.
NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// Whether lines wrap at the rectangle's width or run past it.
NAMED_ENUM(HorizontalWrapMode, Wrap, Overflow);

/// Whether lines below the rectangle are dropped (except the first) or shown.
NAMED_ENUM(VerticalWrapMode, Truncate, Overflow);

/// What a layout needs besides the runs. Lengths are in canvas units.
struct TextLayoutSettings {
    Vec2 size{0};
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    /// Multiplies the distance from one baseline to the next.
    float lineSpacing = 1;

    /// The width of an inline sprite for each unit of its height, which is its run's size; 0, or no function, for a
    /// sprite that is not there.
    std::function<float(const SpriteTag&)> spriteAspect;
};

/// One character or sprite in its place.
struct PlacedGlyph {
    /// 0 for a sprite.
    char32_t code = 0;
    int run = 0;

    /// The pen on the baseline, from the rectangle's bottom left corner, y up.
    Vec2 pen{0};
    float advance = 0;
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;

    /// Without the spaces at its end.
    float width = 0;

    /// The distance of the baseline from the line's top, and the line's height, both before line spacing.
    float ascent = 0;
    float height = 0;

    /// From the rectangle's bottom left corner.
    Vec2 origin{0};
};

/// A stretch of one link on one line, from the rectangle's bottom left corner.
struct LinkBox {
    int link = 0;
    Rect rect;
};

/// Breaks rich text into lines and places them in a rectangle.
///
/// A line breaks at a line feed, after a space, and between two characters of which one is Chinese (not before
/// closing punctuation such as "，" and not after opening punctuation such as "（"); a word longer than the line
/// breaks where it reaches the edge. Spaces at the end of a line take no width.
class TextLayout {
public:
    /// Lays the runs out again; the memory of earlier layouts is reused.
    void Build(const RichText& text, const TextLayoutSettings& settings, const Font& font);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    const std::vector<TextLine>& Lines() const { return lines; }

    /// The width of the widest line.
    float Width() const;

    /// From the top of the first line to the bottom of the last.
    float Height() const;

    /// True when every line is shown and fits the rectangle.
    bool Fits() const { return fits; }

    /// The place in `RichText::links` of the link at a point measured from the rectangle's bottom left; -1 for none.
    int LinkAt(Vec2 point) const;

private:
    struct Item {
        char32_t code;
        int run;
        float advance;
    };

    void Collect(const RichText& text, const TextLayoutSettings& settings, const Font& font);
    void BreakLines(const RichText& text, const TextLayoutSettings& settings, const Font& font);
    void EndLine(int first, int end, int fallbackRun, const RichText& text, const Font& font);
    void Place(const TextLayoutSettings& settings);
    void FindLinks(const RichText& text);

    std::vector<Item> items;
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<LinkBox> linkBoxes;
    float height = 0;
    bool fits = true;
};

/// The largest whole size from `minSize` to `maxSize` at which the markup, with `base.size` replaced, fits the
/// rectangle; `minSize` when none does. Sizes that tags give stay as they are.
int FindBestFitSize(std::string_view markup, TextStyle base, bool isRich, const TextLayoutSettings& settings,
                    const Font& font, int minSize, int maxSize);
