/*
 * Builds a hero skeleton with three slots and two skins, changes attachments through the utility
 * and reads back what each slot shows. The tests watch above all that slots they did not ask to
 * change keep their current attachment. The utility's log lines are counted as well.
 */
#include "framework/core/DynamicChangeSkinUtility.h"

#include "tests/support/EngineTest.h"

namespace {

constexpr std::string_view square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
<rect width="4" height="4" fill="#f00"/></svg>)";

// The hat slot shows nothing in the setup pose; the "gold" skin names its attachments apart from the slots.
constexpr std::string_view heroSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hand", "bone": "root", "attachment": "hand"},
            {"name": "hat", "bone": "root"}],
  "skins": [{"name": "default", "attachments": [
               {"slot": "body", "name": "body", "sprite": "Art/Red"},
               {"slot": "hand", "name": "hand", "sprite": "Art/Red"},
               {"slot": "hand", "name": "fist", "sprite": "Art/Red"}]},
            {"name": "gold", "attachments": [{"slot": "body", "name": "golden body", "sprite": "Art/Gold"},
                                             {"slot": "hat", "name": "crown", "sprite": "Art/Gold"}]}]
})";

class DynamicChangeSkinUtilityTest : public EngineTest {
protected:
    // The base class receives the files first, because hero below is built from them as soon as
    // the base is ready.
    DynamicChangeSkinUtilityTest()
        : EngineTest({{"Art/Red.svg", std::string(square)},
                      {"Art/Gold.svg", std::string(square)},
                      {"skeletons/Hero.skel", std::string(heroSkeleton)}}) {}

    Ref<SkeletonAnimation> hero = Build(R"(<Node name="hero"><SkeletonAnimation skeletonData="Hero"/></Node>)")
                                      ->GetComponent<SkeletonAnimation>();
    // Must stay declared after hero, which it is taken from: members are initialised in order of
    // declaration.
    Skeleton& skeleton = *hero->GetSkeleton();

    // A slot without an attachment reads as "nothing". The slot name must exist, as the result of
    // the lookup is used at once.
    std::string Shown(std::string_view slot) {
        const Attachment* attachment = skeleton.FindSlot(slot)->attachment.get();
        return attachment ? attachment->name : "nothing";
    }
};

} // namespace

TEST_F(DynamicChangeSkinUtilityTest, ReplacesOneSlotAndKeepsWhatTheOthersShow) {
    // The hand is moved off its setup attachment first, so that a reset to the setup pose would
    // show up as "hand".
    ASSERT_TRUE(skeleton.SetAttachment("hand", "fist"));
    // Index 2 is the hat: slots count from 0 in the order body, hand, hat.
    const auto crown = skeleton.Data().FindSkin("gold")->GetAttachment(2, "crown");
    DynamicChangeSkinUtility::ChangeAttachment(*hero, "hat", crown);
    EXPECT_EQ(skeleton.CurrentSkin()->Name(), "NewSkin");
    EXPECT_EQ(Shown("body"), "body");
    EXPECT_EQ(Shown("hand"), "fist");
    EXPECT_EQ(Shown("hat"), "crown");
    EXPECT_EQ(log.Count("Replace slotIndex: 2, slotName: hat"), 1);
    EXPECT_EQ(log.Count("slotIndex: 1, slotName: hand"), 1);

    // A missing attachment is warned about, and the slot then shows nothing, not its setup attachment.
    DynamicChangeSkinUtility::ChangeAttachment(*hero, "body", nullptr);
    EXPECT_EQ(log.Count("GetAttachmentFromSkin() return , attachment == null"), 1);
    EXPECT_EQ(Shown("body"), "nothing");
    EXPECT_EQ(Shown("hat"), "crown");
}

TEST_F(DynamicChangeSkinUtilityTest, TakesTheListedSlotsFromAnotherSkin) {
    DynamicChangeSkinUtility::ChangePartSkin(*hero, "gold", {"body", "hat"});
    // The attachment is found by its slot, since gold names it differently from the one it
    // replaces.
    EXPECT_EQ(Shown("body"), "golden body");
    EXPECT_EQ(Shown("hat"), "crown");
    EXPECT_EQ(Shown("hand"), "hand");
    EXPECT_EQ(log.Count("slotIndex: 0, slotName: body"), 1);

    DynamicChangeSkinUtility::ChangePartSkin(*hero, "silver", {"body"});
    EXPECT_EQ(log.Count("The skeleton has no skin silver"), 1);
    // An unknown skin is logged and leaves the earlier change standing.
    EXPECT_EQ(Shown("body"), "golden body");
}
