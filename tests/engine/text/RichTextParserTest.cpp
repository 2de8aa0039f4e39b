/*
 * Feeds markup to RichTextParser::Parse and compares the resulting runs with an expected string.
 * Describe makes that string by printing what sets a run apart from `base`, so a table of markup
 * and description pairs covers the tags, and a failure shows both as readable text.
 */
#include "engine/text/RichTextParser.h"

#include "engine/render/Mesh.h"

#include <gmock/gmock.h>

namespace {

// The table test passes this same style to Parse, so a run that no tag touches prints as its bare
// text.
const TextStyle base{.color = Color{}, .size = 20, .isBold = false, .isItalic = false};

/// Each run as its text followed by what differs from the base style, runs joined by " | ".
std::string Describe(const RichText& parsed) {
    std::string described;
    for (const TextRun& run : parsed.runs) {
        described += described.empty() ? "" : " | ";
        // The index is tested for presence, so sprite 0 prints as a number and not as a name.
        if (run.sprite)
            described +=
                run.sprite->index ? "sprite " + std::to_string(*run.sprite->index) : "sprite name " + run.sprite->name;
        described += run.text;
        if (!(run.style.color == base.color)) {
            const Color32 bytes = Color32::From(run.style.color);
            // Room for the hash sign, eight digits and the closing zero: 1 + 8 + 1 = 10.
            char hex[10];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", bytes.r, bytes.g, bytes.b, bytes.a);
            described += std::string(" ") + hex;
        }
        if (run.style.size != base.size)
            described += " size " + std::to_string(static_cast<int>(run.style.size));
        described += run.style.isBold ? " b" : "";
        described += run.style.isItalic ? " i" : "";
        // A negative link means that the run belongs to none; otherwise it is a position in
        // `links`.
        if (run.link >= 0)
            described += " link " + parsed.links[run.link];
    }
    return described;
}

struct Case {
    std::string_view markup;
    std::string_view runs;
};

// A tag left open reaches to the end, and a closing tag restores the enclosing style, as in red,
// blue, red. Unknown names, unusable values such as size 0, an unclosed quote and closing tags
// without an opening stay in the text as written.
const Case cases[] = {
    {"<color=#ff7a32>提现</color>", "提现 #ff7a32ff"},
    {"<color=\"#F92E2C\">可提现</color>元", "可提现 #f92e2cff | 元"},
    {"点击红包，可以<color=red>领取</color>现金", "点击红包，可以 | 领取 #ff0000ff | 现金"},
    {"<color=#11223344>没有结束", "没有结束 #11223344"},
    {"<color=#f00>红<color=#00f>蓝</color>红</color>", "红 #ff0000ff | 蓝 #0000ffff | 红 #ff0000ff"},
    {"5<size= 14>元</size>", "5 | 元 size 14"},
    {"<size=44>元</size>", "元 size 44"},
    {"<b>粗<i>斜</i></b>体", "粗 b | 斜 b i | 体"},
    {"<sprite=3><sprite name=coin>", "sprite 3 | sprite name coin"},
    {"<link=\"user\">用户协议</link>和<link=privacy>隐私政策</link>",
     "用户协议 link user | 和 | 隐私政策 link privacy"},
    {"<foo>a</foo>", "<foo>a</foo>"},
    {"<color=nothing>a", "<color=nothing>a"},
    {"<color=\"#fff>a", "<color=\"#fff>a"},
    {"<size=abc>a<size=0>b", "<size=abc>a<size=0>b"},
    {"a</b></color>", "a</b></color>"},
    {"1 < 2 <<b>x", "1 < 2 < | x b"},
};

TEST(RichTextParserTest, ReadsTagsIntoRuns) {
    for (const Case& sample : cases)
        EXPECT_EQ(Describe(RichTextParser::Parse(sample.markup, base)), sample.runs) << sample.markup;
}

TEST(RichTextParserTest, ShowsTagsAsTheyStandWhenNotRich) {
    const RichText parsed = RichTextParser::Parse("<b>粗</b><sprite=1>", base, false);
    EXPECT_EQ(Describe(parsed), "<b>粗</b><sprite=1>");
}

TEST(RichTextParserTest, BoldStyleOfTheTextStaysBoldAfterAClosingTag) {
    const TextStyle bold{.color = Color{}, .size = 20, .isBold = true, .isItalic = false};
    const RichText parsed = RichTextParser::Parse("<b>a</b>b", bold);
    // The base is bold already, so both letters share one style and form a single run.
    ASSERT_EQ(parsed.runs.size(), 1u);
    EXPECT_TRUE(parsed.runs[0].style.isBold);
}

} // namespace
