/*
 * Turns the text of an eCPM condition into an `EcpmValue`. `Parse` picks the form by the first
 * sign it finds and hands the text to the reader for a list, a range or a comparison. These cut it
 * with `Pieces` and log what they cannot read.
 */
#include "game/bridge/EcpmParser.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <array>

namespace {

/// The pieces between the separators, without the empty ones.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separator) {
    // The pieces are views into `text`, which must outlive them. Dropping empty pieces lets ">5"
    // and "5>" both give the single piece "5", and "1,,2" give 1 and 2.
    std::vector<std::string_view> pieces;
    for (const std::string_view piece : Split(text, separator.front()))
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

struct Form {
    std::string_view sign;
    EcpmType type;
};

constexpr std::array comparisons{Form{">", EcpmType::Greater}, Form{"<", EcpmType::Less},
                                 Form{"(", EcpmType::LessEqual}, Form{")", EcpmType::GreaterEqual}};

} // namespace

EcpmValue EcpmParser::Parse(std::string_view text) {
    // The comma is tested first, so a text with a comma and any other sign is read as a list.
    if (text.find(',') != std::string_view::npos) {
        EcpmValue list;
        list.values = MultConvert(Pieces(text, ","));
        return list;
    }
    if (text.find('~') != std::string_view::npos)
        return RangeMode(text, "~", EcpmType::Range);
    if (text.find('-') != std::string_view::npos)
        return RangeMode(text, "-", EcpmType::RangeContain);
    for (const Form& form : comparisons)
        if (text.find(form.sign) != std::string_view::npos)
            return CompareMode(text, form.sign, form.type);
    // An empty list of values matches nothing. A bare "5" ends here too; to match exactly 5 the
    // text needs a comma, as in "5,".
    return {};
}

std::vector<double> EcpmParser::MultConvert(const std::vector<std::string_view>& pieces) {
    std::vector<double> values;
    for (const std::string_view piece : pieces) {
        const std::optional<double> value = ParseDouble(piece);
        if (!value) {
            Log::Error("MultConvert error :\"{0}\" is not a number", piece);
            // Stops instead of skipping, so "1,2,x,4" yields 1 and 2 but not 4.
            break;
        }
        values.push_back(*value);
    }
    return values;
}

EcpmValue EcpmParser::RangeMode(std::string_view text, std::string_view separator, EcpmType type) {
    EcpmValue range;
    range.type = type;
    const std::vector<std::string_view> pieces = Pieces(text, separator);
    // A leading minus also lands here: "-5" leaves one piece and is logged as malformed.
    if (pieces.size() != 2) {
        Log::Error("数据格式错误！");
        return range;
    }
    for (int index = 0; index < 2; ++index) {
        const std::optional<float> bound = ParseFloat(pieces[index]);
        if (!bound) {
            Log::Error(" RangeMode error :\"{0}\" is not a number", pieces[index]);
            break;
        }
        // Index 0 is the lower bound and 1 the upper. An unreadable upper bound stays 0, so "10~x"
        // becomes 10 <= eCPM < 0, which nothing meets.
        range.range[index] = *bound;
    }
    return range;
}

EcpmValue EcpmParser::CompareMode(std::string_view text, std::string_view op, EcpmType type) {
    EcpmValue comparison;
    comparison.type = type;
    const std::vector<std::string_view> pieces = Pieces(text, op);
    if (pieces.size() != 1) {
        Log::Error("数据格式错误！");
        return comparison;
    }
    if (const std::optional<float> bound = ParseFloat(pieces[0]))
        comparison.baseValue = *bound;
    else
        Log::Error(" CompareMode error :\"{0}\" is not a number", pieces[0]);
    return comparison;
}
