/*
 * Checks Evaluate against a table of known values, then checks the ends of the curves for the
 * members listed by EnumInfo, so a newly registered ease is covered without touching the test. The
 * last test pins two of the enum's numbers.
 */
#include "engine/tween/Ease.h"

#include <gmock/gmock.h>

namespace {

struct Case {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, GivesKnownValues) {
    // Unset gives the same 0.75 as OutQuad: 1 - (1 - 0.5)^2. The InOut curves are sampled off the
    // middle, where they would all give 0.5; InOutQuad at 0.25 is 2 x 0.25^2 = 0.125. Back and
    // Elastic leave the range from 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::Unset, 0.5f, 0.75f},
        {Ease::InSine, 0.5f, 0.2928932f},      {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},  {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},       {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},       {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},       {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},      {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(Evaluate(test.ease, test.t), test.expected, 1e-5f) << EnumName(test.ease) << " at " << test.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const EnumInfo::Member& member : EnumInfo::Of<Ease>().Members()) {
        const auto ease = static_cast<Ease>(member.value);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << member.name;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << member.name;
        // The two halves of an InOut curve meet in the middle.
        if (member.name.starts_with("InOut")) {
            EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f) << member.name;
        }
    }
}

TEST(EaseTest, NumbersAreStable) {
    // Inserting or reordering members before these two shifts their numbers and fails here.
    EXPECT_EQ(static_cast<int>(Ease::OutBounce), 30);
    EXPECT_EQ(EnumInfo::Of<Ease>().ValueOf("InOutBounce"), 31);
}

} // namespace
