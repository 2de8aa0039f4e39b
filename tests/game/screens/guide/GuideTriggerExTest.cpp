/*
 * Checks how a loaded list of conditions narrows the base rule for starting a guide. An entry with
 * pass false holds its guide back, while a passing or absent entry leaves the decision to the base
 * rule. Loading is all or nothing, and gcDic shows what was kept.
 */
#include "game/screens/guide/GuideTriggerEx.h"

#include "tests/support/EngineTest.h"

namespace {

class GuideTriggerExTest : public EngineTest {
protected:
    /// An enabled hollow guide without a target, which the base rule lets start at once.
    static GuideData Ready(int id) {
        GuideData data;
        data.id = id;
        data.enable = true;
        data.mode = EGuideMode::Hollow;
        return data;
    }

    GuideTriggerEx trigger;
};

} // namespace

TEST_F(GuideTriggerExTest, AnEntryGatesItsGuideAndTheOthersFollowTheBaseRule) {
    ASSERT_TRUE(trigger.LoadGuideConditions({{.id = 1, .pass = false}, {.id = 2, .pass = true}}));
    EXPECT_FALSE(trigger.IsTrigger(Ready(1))) << "held back whatever the base rule says";
    EXPECT_TRUE(trigger.IsTrigger(Ready(2)));
    EXPECT_TRUE(trigger.IsTrigger(Ready(3))) << "no entry";
    GuideData disabled = Ready(2);
    disabled.enable = false;
    EXPECT_FALSE(trigger.IsTrigger(disabled)) << "a passing entry does not lift the base rule";
}

TEST_F(GuideTriggerExTest, AListThatNamesAGuideTwiceIsRefusedWhole) {
    EXPECT_FALSE(trigger.LoadGuideConditions({{.id = 4, .pass = true}, {.id = 4, .pass = false}}));
    EXPECT_EQ(log.TakeErrors("name the guide 4 twice"), 1);
    EXPECT_TRUE(trigger.gcDic.empty());

    ASSERT_TRUE(trigger.LoadGuideConditions({{.id = 5, .pass = true}}));
    // Guide 5 is named once in this list but was loaded before, so ids must be unique across loads
    // as well. The refusal also drops the new guide 6 and leaves the earlier pass of 5 at true.
    EXPECT_FALSE(trigger.LoadGuideConditions({{.id = 6, .pass = true}, {.id = 5, .pass = false}}));
    EXPECT_EQ(log.TakeErrors("name the guide 5 twice"), 1);
    EXPECT_EQ(trigger.gcDic.size(), 1U);
    EXPECT_TRUE(trigger.gcDic.at(5).pass);
}
