#include "game/screens/gold/GoldPanelScreen.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(GoldPanelScreenTest, TheYuanValueIsFlooredToTheCent) {
    // Single precision gives 0.52 for 53 ingots at 100 a yuan, and 2.09 for 63 at 30.
    const std::tuple<int, int, int64_t> cases[] = {
        {1234, 1000, 123}, {1239, 1000, 123}, {53, 100, 53}, {63, 30, 210},
        {100, 3, 3333},    {0, 1000, 0},      {1234, 0, 0},  {2000000000, 1, 200000000000}};
    for (const auto& [gold, rate, cents] : cases)
        EXPECT_EQ(GoldPanelScreen::YuanCents(gold, rate), cents) << gold << " at " << rate;
}
