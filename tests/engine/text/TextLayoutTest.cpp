/*
 * Lays out short texts at size 10 and checks line breaks, alignment, spacing, links, best fit and
 * inline sprites. The fixture parses markup into `parsed`, builds `layout` from it with `font`,
 * and turns the placed glyphs back into strings for comparison. A Chinese character is one em
 * wide, so most expected positions are plain multiples of 10; Latin widths and line heights are
 * asked from the font instead.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Encodes in one, two or three bytes, which covers codes up to U+FFFF; the texts here must stay
// within that range. U+4E2D, for example, becomes E4 B8 AD.
std::string Utf8(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | code >> 6);
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | code >> 12);
        bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

class TextLayoutTest : public testing::Test {
protected:
    /// Lays the markup out at size 10 in a rectangle of the given size.
    const TextLayout& Lay(std::string_view markup, Vec2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
        // Both results are kept in members, so tests can read them after the call; the next Lay
        // overwrites them.
        parsed = RichTextParser::Parse(markup, {.color = Color{}, .size = 10, .isBold = false, .isItalic = false});
        layout.Build(parsed, {.size = size, .alignment = alignment}, font);
        return layout;
    }

    /// The characters of each line, without its trailing spaces.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const TextLine& line : layout.Lines()) {
            std::string text;
            for (int at = line.firstGlyph; at < line.firstGlyph + line.glyphCount; ++at)
                text += Utf8(layout.Glyphs()[at].code);
            // For a line that is empty or all spaces, find_last_not_of gives npos, and npos + 1
            // wraps to 0, which leaves an empty string.
            texts.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
        }
        return texts;
    }

    // Sums the advances at the size and weight that Lay uses, so a test can set a rectangle that
    // ends at a chosen letter.
    float Width(std::u32string_view text) const {
        float width = 0;
        for (const char32_t code : text)
            width += font.Advance(code, 10, false);
        return width;
    }

    Font font;
    RichText parsed;
    TextLayout layout;
};

TEST_F(TextLayoutTest, ChineseCharactersAreOneEmWide) {
    EXPECT_FLOAT_EQ(font.Advance(U'中', 10, false), 10);
    EXPECT_FLOAT_EQ(font.Advance(U'中', 10, true), 10 + 10 * Font::boldening);
}

TEST_F(TextLayoutTest, BreaksChineseAnywhereAndLatinAtSpaces) {
    // Four characters take 40 of the 45 units; a fifth would need 50.
    Lay("你好世界再见", {45, 100});
    EXPECT_THAT(LineTexts(), ElementsAre("你好世界", "再见"));

    // One unit too narrow for "world", so the line breaks at the space before it. The Chinese
    // after "world" may follow without a space.
    Lay("点击hello world红包", {Width(U"点击hello world") - 1, 100});
    EXPECT_THAT(LineTexts(), ElementsAre("点击hello", "world红包"));

    // The edge falls inside "hello", which moves down whole, since a break is allowed between a
    // Chinese character and a Latin word.
    Lay("提现hello", {Width(U"提现hel"), 100});
    EXPECT_THAT(LineTexts(), ElementsAre("提现", "hello"));
}

TEST_F(TextLayoutTest, KeepsClosingPunctuationOffTheStartOfALine) {
    // Two characters fit in 25, which would leave the comma to start the second line. The
    // character before it moves down along with it.
    Lay("你好，世界", {25, 100});
    EXPECT_THAT(LineTexts(), ElementsAre("你", "好，", "世界"));
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLine) {
    const float width = Width(U"abcde");
    Lay("abcdefghijklmnop", {width, 100});
    ASSERT_GT(layout.Lines().size(), 2u);
    std::string joined;
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        EXPECT_LE(layout.Lines()[line].width, width + 1e-3f);
        joined += LineTexts()[line];
    }
    EXPECT_EQ(joined, "abcdefghijklmnop");
}

TEST_F(TextLayoutTest, LineFeedsBreakAndOverflowDoesNotWrap) {
    Lay("a\n\nb", {100, 100});
    EXPECT_THAT(LineTexts(), ElementsAre("a", "", "b"));

    parsed = RichTextParser::Parse("你好世界再见", {.color = Color{}, .size = 10, .isBold = false, .isItalic = false});
    // Without wrapping the six characters stay on one line of 60 units, wider than the 15 given,
    // so the layout reports that it does not fit.
    layout.Build(parsed, {.size = {15, 100}, .horizontalOverflow = HorizontalWrapMode::Overflow}, font);
    EXPECT_THAT(LineTexts(), ElementsAre("你好世界再见"));
    EXPECT_FLOAT_EQ(layout.Width(), 60);
    EXPECT_FALSE(layout.Fits());
}

TEST_F(TextLayoutTest, TruncatesLinesBelowTheRectangleButNeverTheFirst) {
    const float lineHeight = font.Line(10).height;
    // A third line would end at 3 line heights, below the 2.5 available, so it is dropped and the
    // height counts two lines.
    Lay("你好世界再见", {25, lineHeight * 2.5f});
    EXPECT_THAT(LineTexts(), ElementsAre("你好", "世界"));
    EXPECT_FALSE(layout.Fits());
    EXPECT_FLOAT_EQ(layout.Height(), lineHeight * 2);

    // Even the first line is too tall here, yet it stays, so a small rectangle still shows some
    // text.
    Lay("你好世界", {25, lineHeight / 2});
    EXPECT_THAT(LineTexts(), ElementsAre("你好"));
}

TEST_F(TextLayoutTest, AlignsTheBlockInNineWays) {
    const LineMetrics metrics = font.Line(10);
    // The block is 20 wide in 100, which leaves 0, 40 or 80 to its left. Anchors count row by row:
    // 5 is column 5 % 3 = 2 and row 5 / 3 = 1.
    const float columns[] = {0, 40, 80};
    const float rows[] = {0, (100 - metrics.height) / 2, 100 - metrics.height};
    for (int anchor = 0; anchor < 9; ++anchor) {
        Lay("你好", {100, 100}, static_cast<TextAnchor>(anchor));
        const Vec2 pen = layout.Glyphs().at(0).pen;
        EXPECT_FLOAT_EQ(pen.x, columns[anchor % 3]) << anchor;
        // Rows are measured down from the top while y points up, hence the subtraction from 100;
        // the baseline lies one ascent below the top of the line.
        EXPECT_NEAR(pen.y, 100 - rows[anchor / 3] - metrics.ascent, 1e-3f) << anchor;
    }
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheDistanceOfBaselines) {
    parsed = RichTextParser::Parse("你\n好", {.color = Color{}, .size = 10, .isBold = false, .isItalic = false});
    layout.Build(parsed, {.size = {100, 100}, .lineSpacing = 1.5f}, font);
    const float lineHeight = font.Line(10).height;
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].pen.y - layout.Glyphs()[1].pen.y, lineHeight * 1.5f);
    // Spacing stretches the one gap between baselines and not the last line: 1.5 + 1 = 2.5.
    EXPECT_FLOAT_EQ(layout.Height(), lineHeight * 2.5f);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    Lay("<link=a>你好</link>世界<link=\"b\">再见</link>", {100, 100});
    // Just above the baseline, so inside the line. Along x the first link covers 0 to 20, plain
    // text 20 to 40 and the second link 40 to 60.
    const float y = layout.Glyphs()[0].pen.y + 1;
    EXPECT_EQ(layout.LinkAt({5, y}), 0);
    EXPECT_EQ(layout.LinkAt({25, y}), -1);
    EXPECT_EQ(layout.LinkAt({55, y}), 1);
    EXPECT_EQ(layout.LinkAt({5, y + 50}), -1);
    EXPECT_EQ(parsed.links, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const TextStyle style{.color = Color{}, .size = 14, .isBold = false, .isItalic = false};
    const TextLayoutSettings settings{.size = {100, 30}};
    // Repeats the search by hand: four characters of one em must fit in 100 and one line height in
    // 30.
    int expected = 5;
    while (font.Line(static_cast<float>(expected + 1)).height <= 30 && 4 * (expected + 1) <= 100)
        ++expected;
    EXPECT_EQ(FindBestFitSize("你好世界", style, true, settings, font, 5, 40), expected);
    EXPECT_EQ(FindBestFitSize("你好世界", style, true, settings, font, 5, 12), 12);
    // Nothing from 10 up fits a 5 x 5 rectangle, so the minimum comes back.
    EXPECT_EQ(FindBestFitSize("你好世界", style, true, {.size = {5, 5}}, font, 10, 40), 10);
}

TEST_F(TextLayoutTest, SpritesTakeTheirShareOfTheLine) {
    parsed = RichTextParser::Parse("<sprite=0>元<sprite name=none>",
                                   {.color = Color{}, .size = 10, .isBold = false, .isItalic = false});
    TextLayoutSettings settings{.size = {100, 100}};
    // An aspect of 2 makes the first sprite 20 wide at size 10. The one given by name gets 0 and
    // leaves no glyph, so two remain of three.
    settings.spriteAspect = [](const SpriteTag& tag) { return tag.index ? 2.0f : 0.0f; };
    layout.Build(parsed, settings, font);
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[1].pen.x, 2 * 10);
}

} // namespace
