/*
 * Tests the short texts that describe eCPM conditions. Parse turns a text into an EcpmValue whose
 * type comes from the signs in it, and IsMatch then tells whether an eCPM meets the condition. A
 * malformed text does not throw: the parser logs an error and returns what it has read, so the
 * tests check the log along with the value.
 */
#include "game/bridge/EcpmParser.h"

#include "tests/support/EngineTest.h"

namespace {

using EcpmParserTest = EngineTest;

struct Case {
    std::string_view text;
    EcpmType type;
    std::vector<double> matching, notMatching;
};

} // namespace

TEST_F(EcpmParserTest, EachFormMatchesWithinItsBounds) {
    // The signs differ at the bounds: "10~20" leaves 20 out, while "10-20" takes it in. "(5" means
    // at most 5 and ")5" at least 5, and ">" may stand on either side of its number. Empty pieces
    // of a list are skipped without an error, and a number without a sign is a list that holds no
    // values.
    const Case cases[] = {
        {"1,2,,3", EcpmType::Mult, {1, 2, 3}, {2.5, 0}},
        {"10~20", EcpmType::Range, {10, 19.999}, {20, 9.999}},
        {"10-20", EcpmType::RangeContain, {10, 20}, {20.001, 9.999}},
        // The float bound 0.1 widens to 0.10000000149011612, above the double 0.1.
        {"0.1~1", EcpmType::Range, {0.1000001, 0.5}, {0.1, 1}},
        // 49.99 widens to 49.990001678466797, so the double 49.99 is still inside.
        {"0~49.99", EcpmType::Range, {0, 49.99}, {49.9901, 50}},
        {">5", EcpmType::Greater, {6, 5.0001}, {5, 4}},
        {"5>", EcpmType::Greater, {6}, {5}},
        {"<5", EcpmType::Less, {4, 0}, {5, 6}},
        {"(5", EcpmType::LessEqual, {5, 4}, {6}},
        {")5", EcpmType::GreaterEqual, {5, 7}, {4}},
        // A list decides over every other sign in the same text.
        {"5,>7", EcpmType::Mult, {5}, {8}},
        {"5", EcpmType::Mult, {}, {5, 0}},
        {"", EcpmType::Mult, {}, {0}},
    };
    for (const Case& test : cases) {
        const EcpmValue value = EcpmParser::Parse(test.text);
        EXPECT_EQ(value.type, test.type) << test.text;
        for (const double ecpm : test.matching)
            EXPECT_TRUE(value.IsMatch(ecpm)) << test.text << " should hold for " << ecpm;
        for (const double ecpm : test.notMatching)
            EXPECT_FALSE(value.IsMatch(ecpm)) << test.text << " should not hold for " << ecpm;
    }
    EXPECT_EQ(log.TakeErrors("MultConvert error"), 1) << "the piece \">7\" is not a number";
}

TEST_F(EcpmParserTest, MalformedConditionsAreLoggedAndKeepWhatWasRead) {
    struct Malformed {
        std::string_view text, error;
        std::vector<double> values;
        Vec2 range;
        bool matchesZero = false;
    };
    // Reading stops at the first bad piece: "1,x,3" keeps 1 and never gets to 3, and "10~abc"
    // keeps the lower bound of 10 with an upper bound of 0. A "~" range of 0 to 0 matches nothing,
    // as its upper bound is left out.
    const Malformed cases[] = {
        {"1,x,3", "MultConvert error :", {1}, {0, 0}},
        {"1~2~3", "数据格式错误！", {}, {0, 0}},
        // An inclusive range of 0 to 0 holds for an eCPM of 0.
        {"-5", "数据格式错误！", {}, {0, 0}, true},
        {"10~abc", " RangeMode error :", {}, {10, 0}},
        {"abc~10", " RangeMode error :", {}, {0, 0}},
        {">>", "数据格式错误！", {}, {0, 0}},
        {"5>6", "数据格式错误！", {}, {0, 0}},
        {">x", " CompareMode error :", {}, {0, 0}},
    };
    for (const Malformed& test : cases) {
        const EcpmValue value = EcpmParser::Parse(test.text);
        // Taking the errors within the loop ties the count of 1 to this text.
        EXPECT_EQ(log.TakeErrors(test.error), 1) << test.text;
        EXPECT_EQ(value.values, test.values) << test.text;
        EXPECT_EQ(value.range, test.range) << test.text;
        EXPECT_EQ(value.baseValue, 0) << test.text;
        EXPECT_EQ(value.IsMatch(0), test.matchesZero) << test.text;
    }
}

TEST_F(EcpmParserTest, TheTextFormNamesTypeBoundsAndValues) {
    // Each value is followed by a comma, the last one too.
    EXPECT_EQ(EcpmParser::Parse("1,2.5").ToString(), "EcpmType : Mult, range :(0, 0), baseValue :0 values :[1,2.5,]");
    EXPECT_EQ(EcpmParser::Parse("10~20.5").ToString(), "EcpmType : Range, range :(10, 20.5), baseValue :0 values :[]");
}
