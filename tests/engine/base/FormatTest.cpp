/*
 * Checks number formatting with placeholders and the strict parsing of numbers.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

TEST(Format, WritesNumbersAsThePlayerExpectsThem) {
    // Halves round away from zero as written in decimal, so 1.005 gives 1.01, and a result of zero
    // loses its minus sign. Braces that match no argument stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0}元", 0.3f), "0.3元"},
        {Format("{0} {1}", 0.1 + 0.2, 888.0), "0.3 888"},
        {Format("{0}", double{0.222f}), "0.222000002861023"},
        {Format("{0:f2} {1:f2} {2:f1}", 1.005, 0.125f, -0.25), "1.01 0.13 -0.3"},
        {Format("{0:f2} {1:f2}", 100, -0.001), "100.00 0.00"},
        {Format("{1}{0}", true, "flag:"), "flag:True"},
        {Format(R"({"a":{0}} {1} {x)", 5), R"({"a":5} {1} {x)"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150);
    for (const char* text : {"", "1,5", "1x", "inf", "nan", "+-1"})
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
    // Above 2147483647, the largest 32-bit integer.
    EXPECT_EQ(ParseInt("3000000000"), std::nullopt);
}
