/*
 * Splits markup into runs that each have one style. `Parse` hands each candidate between angle
 * brackets to `Reader::Apply`, which changes the state of open tags or adds a sprite run; what it
 * refuses is appended as plain characters. Open colours, sizes and links are stacks with the
 * innermost last, while bold and italic are depth counters. Appending a byte compares the
 * resulting style with the last run's and starts a new run when they differ.
 */
#include "engine/text/RichTextParser.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// A value with its double quotes taken off; none when only one of them is there.
std::optional<std::string_view> Unquote(std::string_view value) {
    const bool opens = value.starts_with('"');
    // The size check keeps a lone quote from counting as both the opening and the closing one, so
    // it is refused.
    const bool closes = value.size() > 1 && value.ends_with('"');
    if (opens != closes)
        return std::nullopt;
    return opens ? value.substr(1, value.size() - 2) : value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character it cannot use and skips no leading spaces, so
    // `14px` is refused rather than read as 14.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

/// The state of the open tags while the markup is read.
class Reader {
public:
    Reader(const TextStyle& base, RichText& into) : base(base), into(into) {}

    /// Applies the tag between the angle brackets; false when it is not a tag that this knows.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? boldDepth : italicDepth);
            return true;
        }
        if (tag == "/b" || tag == "/i")
            return Close(tag == "/b" ? boldDepth : italicDepth);
        // Each closing tag pops only its own stack, so tags may overlap: in
        // `<color=red><size=20></color>` the size stays open.
        if (tag == "/color")
            return Pop(colors);
        if (tag == "/size")
            return Pop(sizes);
        if (tag == "/link")
            return Pop(links);
        // When this form does not fit, the tag still gets its chance below: `<sprite =3>` has no
        // `name` here but is then read as index 3.
        if (tag.starts_with("sprite ") && ApplySpriteName(Trim(tag.substr(7))))
            return true;
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const auto value = Unquote(Trim(tag.substr(equals + 1)));
        return value && ApplyValue(Trim(tag.substr(0, equals)), *value);
    }

    // Working by bytes keeps UTF-8 whole: tags start at `<`, which never occurs inside a
    // multi-byte character, so no run boundary falls within one.
    void Append(char byte) {
        const TextStyle style = Current();
        const int link = links.empty() ? -1 : links.back();
        // Text after a sprite needs a run of its own. The colour's source is compared as well,
        // because a tag may give the very colour of the base style and the two are still drawn
        // differently.
        if (into.runs.empty() || into.runs.back().sprite || !SameStyle(into.runs.back(), style, link) ||
            into.runs.back().hasOwnColor != !colors.empty())
            into.runs.push_back(MakeRun(style, link));
        into.runs.back().text += byte;
    }

private:
    bool ApplyValue(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(value);
            if (color)
                colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const auto size = ParseNumber<float>(value);
            if (size && *size > 0)
                sizes.push_back(*size);
            return size && *size > 0;
        }
        if (name == "link") {
            // The place is taken before the id is added, so the first link gets 0. Closing a link
            // pops only the stack; the id stays in the result for the runs that point to it.
            links.push_back(static_cast<int>(into.links.size()));
            into.links.emplace_back(value);
            return true;
        }
        if (name == "sprite") {
            const auto index = ParseNumber<int>(value);
            if (index && *index >= 0)
                AddSprite({.index = index, .name = {}});
            return index && *index >= 0;
        }
        return false;
    }

    bool ApplySpriteName(std::string_view attribute) {
        const size_t equals = attribute.find('=');
        if (equals == std::string_view::npos || Trim(attribute.substr(0, equals)) != "name")
            return false;
        const auto name = Unquote(Trim(attribute.substr(equals + 1)));
        if (!name || name->empty())
            return false;
        AddSprite({.index = std::nullopt, .name = std::string(*name)});
        return true;
    }

    void AddSprite(SpriteTag sprite) {
        // The sprite's run takes the open size, colour and link like text does, so a sprite inside
        // a link belongs to that link.
        into.runs.push_back(MakeRun(Current(), links.empty() ? -1 : links.back()));
        into.runs.back().sprite = std::move(sprite);
    }

    TextRun MakeRun(const TextStyle& style, int link) const {
        return {.text = {}, .style = style, .hasOwnColor = !colors.empty(), .link = link, .sprite = std::nullopt};
    }

    TextStyle Current() const {
        return {.color = colors.empty() ? base.color : colors.back(),
                .size = sizes.empty() ? base.size : sizes.back(),
                .isBold = base.isBold || boldDepth > 0,
                .isItalic = base.isItalic || italicDepth > 0};
    }

    static bool SameStyle(const TextRun& run, const TextStyle& style, int link) {
        return run.link == link && run.style.color == style.color && run.style.size == style.size &&
               run.style.isBold == style.isBold && run.style.isItalic == style.isItalic;
    }

    // Counts down only when something is open; otherwise the false result makes the caller show
    // the tag as text.
    static bool Close(int& depth) { return depth > 0 && (--depth, true); }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    // Held by reference, so the base style and the result must outlive the reader.
    const TextStyle& base;
    RichText& into;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
    // Depths rather than flags: in `<b><b>x</b>y</b>` the y is still bold.
    int boldDepth = 0;
    int italicDepth = 0;
};

} // namespace

void RichTextParser::Parse(std::string_view markup, const TextStyle& base, bool isRich, RichText& into) {
    into.Clear();
    Reader reader(base, into);
    for (size_t at = 0; at < markup.size(); ++at) {
        if (isRich && markup[at] == '<') {
            const size_t end = markup.find('>', at + 1);
            // A refused tag gives up only its `<`, and reading resumes at the next byte. In
            // `<<b>x` the first bracket is shown and `<b>` still applies.
            if (end != std::string_view::npos && reader.Apply(markup.substr(at + 1, end - at - 1))) {
                // Stops on the `>`; the loop's own step then moves past it.
                at = end;
                continue;
            }
        }
        reader.Append(markup[at]);
    }
}
