/*
 * Turns parsed runs into positioned glyphs, lines and link boxes. Build runs four passes in a
 * fixed order, each reading what the one before left in the members: runs become measured items,
 * items become lines, lines are placed or dropped, and link boxes are taken from the glyphs that
 * remain. FindBestFitSize repeats parsing and building at different sizes until its search closes.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace {

/// Room for rounding when a width or height is compared with the rectangle.
constexpr float tolerance = 1e-3f;

constexpr std::u32string_view closingPunctuation = U"，。、！？；：）》」』】〉〕…—～％,.!?;:)]}%";
constexpr std::u32string_view openingPunctuation = U"（《「『【〈〔([{";

/// Chinese, Japanese and Korean characters and the full-width forms, between any two of which a line may break.
bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x2FFFF);
}

/// Whether a line may end after `before` and go on with `after`; a sprite has the code 0.
bool CanBreakBetween(char32_t before, char32_t after) {
    // A space stays with the line before it, where it adds nothing to the width.
    if (after == ' ')
        return false;
    // Tested before the punctuation, so a comma right after a sprite or a space may begin a line.
    if (before == ' ' || before == 0 || after == 0)
        return true;
    // The full-width marks also count as wide, so they must be ruled out before the last test.
    if (closingPunctuation.find(after) != std::u32string_view::npos ||
        openingPunctuation.find(before) != std::u32string_view::npos)
        return false;
    return IsWide(before) || IsWide(after);
}

/// Reads one character of UTF-8 and moves past it; a broken sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = lead < 0x80    ? 0
                       : lead >= 0xF8 ? -1
                       : lead >= 0xF0 ? 3
                       : lead >= 0xE0 ? 2
                       : lead >= 0xC0 ? 1
                                      : -1;
    if (length < 0)
        return 0xFFFD;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // followers. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    char32_t code = length == 0 ? lead : lead & (0x3F >> length);
    for (int follower = 0; follower < length; ++follower) {
        // The byte that breaks a sequence is not consumed, so E4 41 reads as U+FFFD and then as
        // 'A'.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

// The anchors run row by row, three to a row, from the upper left.
float HorizontalShare(TextAnchor alignment) {
    const int column = static_cast<int>(alignment) % 3;
    return static_cast<float>(column) / 2;
}

float VerticalShare(TextAnchor alignment) {
    const int row = static_cast<int>(alignment) / 3;
    return static_cast<float>(row) / 2;
}

} // namespace

void TextLayout::Build(const RichText& text, const TextLayoutSettings& settings, const Font& font) {
    items.clear();
    glyphs.clear();
    lines.clear();
    linkBoxes.clear();
    Collect(text, settings, font);
    BreakLines(text, settings, font);
    Place(settings);
    FindLinks(text);
}

float TextLayout::Width() const {
    float widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

float TextLayout::Height() const {
    return height;
}

int TextLayout::LinkAt(Vec2 point) const {
    for (const LinkBox& box : linkBoxes)
        if (box.rect.Contains(point))
            return box.link;
    return -1;
}

void TextLayout::Collect(const RichText& text, const TextLayoutSettings& settings, const Font& font) {
    for (int run = 0; run < static_cast<int>(text.runs.size()); ++run) {
        const TextRun& source = text.runs[run];
        if (source.sprite) {
            const float aspect = settings.spriteAspect ? settings.spriteAspect(*source.sprite) : 0;
            if (aspect > 0)
                items.push_back({0, run, aspect * source.style.size});
            continue;
        }
        for (size_t at = 0; at < source.text.size();) {
            char32_t code = NextCharacter(source.text, at);
            if (code == '\t')
                code = ' ';
            // Dropping the other control characters makes "\r\n" a single line feed.
            if (code < ' ' && code != '\n')
                continue;
            const float advance = code == '\n' ? 0 : font.Advance(code, source.style.size, source.style.isBold);
            items.push_back({code, run, advance});
        }
    }
}

// Fills each line greedily. With advances of 10 and a width of 30, "ab cd" reaches c with the pen
// at 30; 40 is too wide, so the line ends at the break before c, and c starts again at 0.
void TextLayout::BreakLines(const RichText& text, const TextLayoutSettings& settings, const Font& font) {
    const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const int count = static_cast<int>(items.size());
    int start = 0;
    int lastBreak = -1;
    float pen = 0;
    for (int at = 0; at < count;) {
        const Item& item = items[at];
        if (item.code == '\n') {
            EndLine(start, at, item.run, text, font);
            start = ++at;
            pen = 0;
            lastBreak = -1;
            continue;
        }
        if (at > start && CanBreakBetween(items[at - 1].code, item.code))
            lastBreak = at;
        // Needing at > start gives a wrapped line at least one item, so the loop advances even
        // when the rectangle is narrower than a character. Spaces never wrap and may hang past the
        // edge.
        if (wraps && at > start && item.code != ' ' && pen + item.advance > settings.size.x + tolerance) {
            const int end = lastBreak > start ? lastBreak : at;
            EndLine(start, end, item.run, text, font);
            start = at = end;
            pen = 0;
            lastBreak = -1;
            continue;
        }
        pen += item.advance;
        ++at;
    }
    // A line feed at the very end opens one more, empty line: "a\n" has two lines, while empty
    // text has none.
    if (start < count || (count > 0 && items.back().code == '\n'))
        EndLine(start, count, items.empty() ? 0 : items.back().run, text, font);
}

void TextLayout::EndLine(int first, int end, int fallbackRun, const RichText& text, const Font& font) {
    TextLine& line = lines.emplace_back();
    line.firstGlyph = static_cast<int>(glyphs.size());
    line.glyphCount = end - first;
    float pen = 0;
    for (int at = first; at < end; ++at) {
        const Item& item = items[at];
        glyphs.push_back({.code = item.code, .run = item.run, .pen = Vec2(pen, 0), .advance = item.advance});
        pen += item.advance;
        if (item.code != ' ')
            line.width = pen;
        const LineMetrics metrics = font.Line(text.runs[item.run].style.size);
        line.ascent = std::max(line.ascent, metrics.ascent);
        line.height = std::max(line.height, metrics.height);
    }
    // An empty line has no glyph to measure, so it takes its height from the run of the line feed.
    if (first == end && fallbackRun < static_cast<int>(text.runs.size())) {
        const LineMetrics metrics = font.Line(text.runs[fallbackRun].style.size);
        line.ascent = metrics.ascent;
        line.height = metrics.height;
    }
}

void TextLayout::Place(const TextLayoutSettings& settings) {
    const bool truncates = settings.verticalOverflow == VerticalWrapMode::Truncate;
    float top = 0;
    size_t shown = 0;
    height = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        // The first line always shows, so that a rectangle a little too low does not hide its text.
        if (truncates && index > 0 && top + lines[index].height > settings.size.y + tolerance)
            break;
        // Until the second loop, origin.y holds the line's top, measured downward from the top of
        // the block.
        lines[index].origin.y = top;
        // Line spacing does not count after the last line: two lines of 20 at spacing 1.5 have
        // tops 0 and 30 and a height of 50.
        height = top + lines[index].height;
        top += lines[index].height * settings.lineSpacing;
        ++shown;
    }
    // Must be worked out before the resize below, which makes the two counts equal.
    fits = shown == lines.size() && height <= settings.size.y + tolerance;
    lines.resize(shown);
    glyphs.resize(lines.empty() ? 0 : lines.back().firstGlyph + lines.back().glyphCount);

    // Negative when the block is taller than the rectangle: it then runs past the top by half the
    // excess for the middle anchors and by all of it for the lower ones.
    const float blockTop = (settings.size.y - height) * VerticalShare(settings.alignment);
    for (TextLine& line : lines) {
        fits = fits && line.width <= settings.size.x + tolerance;
        // Turns the downward offsets into y up: a rectangle height of 100, block top 10, line top
        // 30 and ascent 16 put the baseline at 44.
        line.origin = {(settings.size.x - line.width) * HorizontalShare(settings.alignment),
                       settings.size.y - (blockTop + line.origin.y + line.ascent)};
        for (int glyph = line.firstGlyph; glyph < line.firstGlyph + line.glyphCount; ++glyph)
            glyphs[glyph].pen += line.origin;
    }
}

void TextLayout::FindLinks(const RichText& text) {
    for (const TextLine& line : lines) {
        const float bottom = line.origin.y - (line.height - line.ascent);
        for (int at = line.firstGlyph; at < line.firstGlyph + line.glyphCount; ++at) {
            const PlacedGlyph& glyph = glyphs[at];
            const int link = text.runs[glyph.run].link;
            if (link < 0)
                continue;
            // The glyph before must be on the same line and in the same link, so a link that wraps
            // or is interrupted by other text gets several boxes.
            const bool continues = at > line.firstGlyph && !linkBoxes.empty() && linkBoxes.back().link == link &&
                                   text.runs[glyphs[at - 1].run].link == link;
            if (continues)
                linkBoxes.back().rect.width = glyph.pen.x + glyph.advance - linkBoxes.back().rect.x;
            else
                linkBoxes.push_back({link, {glyph.pen.x, bottom, glyph.advance, line.height}});
        }
    }
}

int FindBestFitSize(std::string_view markup, TextStyle base, bool isRich, const TextLayoutSettings& settings,
                    const Font& font, int minSize, int maxSize) {
    RichText text;
    TextLayout layout;
    const auto fitsAt = [&](int size) {
        base.size = static_cast<float>(size);
        RichTextParser::Parse(markup, base, isRich, text);
        layout.Build(text, settings, font);
        return layout.Fits();
    };
    // The search relies on every size below a fitting one fitting too. The minimum is never tried,
    // since it is the answer when nothing larger fits.
    int lowest = minSize;
    int highest = std::max(minSize, maxSize);
    while (lowest < highest) {
        // Rounds up, so that with 10 and 11 left it tries 11; rounding down would try 10 again and
        // never end.
        const int middle = (lowest + highest + 1) / 2;
        if (fitsAt(middle))
            lowest = middle;
        else
            highest = middle - 1;
    }
    return lowest;
}
