/*
 * Loads a small skeleton from in-memory asset files and follows it through skins, attachments and
 * one animation. The fixture holds the component and its skeleton; the tests change them by name
 * or by running frames, then look at the slots, the bones and the mesh. A last case loads a
 * skeleton whose names do not fit together.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "tests/support/EngineTest.h"

namespace {

constexpr std::string_view square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
<rect width="4" height="4" fill="#f00"/></svg>)";

// The gold skin covers the body alone, which lets a test see what becomes of the hand. In the
// animation the arm turns 90 degrees in one second, and the hand's attachment changes at 0.5.
constexpr std::string_view heroSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [10, 0]}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hand", "bone": "arm", "attachment": "hand"}],
  "skins": [{"name": "default", "attachments": [
               {"slot": "body", "name": "body", "sprite": "Art/Red", "size": [2, 2]},
               {"slot": "hand", "name": "hand", "sprite": "Art/Red", "size": [2, 2]},
               {"slot": "hand", "name": "fist", "sprite": "Art/Gold", "size": [2, 2]}]},
            {"name": "gold", "attachments": [{"slot": "body", "name": "body", "sprite": "Art/Gold"}]}],
  "animations": [{"name": "wave", "bones": [{"bone": "arm", "property": "Rotate",
                                             "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [90, 0]}]}],
                  "slots": [{"slot": "hand", "attachment": [{"time": 0, "name": "hand"}, {"time": 0.5, "name": ""}]}]}]
})";

class SkeletonAnimationTest : public EngineTest {
protected:
    // The base class takes the files before the members below are initialised, and hero needs them
    // there to load its skeleton.
    SkeletonAnimationTest()
        : EngineTest(
              {{"Art/Red.svg", std::string(square)},
               {"Art/Gold.svg", std::string(square)},
               {"skeletons/Hero.skel", std::string(heroSkeleton)},
               {"skeletons/Bad.skel", R"({"bones": [{"name": "root"}], "slots": [{"name": "a", "bone": "leg"}]})"}}) {}

    Ref<SkeletonAnimation> hero = Build(R"(<Node name="hero"><SkeletonAnimation skeletonData="Hero"/></Node>)")
                                      ->GetComponent<SkeletonAnimation>();
    // Must stay declared after hero, because members are initialised in order and this one reads
    // hero.
    Skeleton& skeleton = *hero->GetSkeleton();

    // Null when the slot shows nothing. The slot itself must exist, as the result of the search is
    // used unchecked.
    const Attachment* Shown(std::string_view slot) { return skeleton.FindSlot(slot)->attachment.get(); }
};

TEST_F(SkeletonAnimationTest, SkinsAndAttachmentsChooseWhatSlotsShow) {
    EXPECT_EQ(Shown("body")->name, "body");
    EXPECT_EQ(Shown("body")->sprite->name, "Art/Red");
    // The gold skin has no entry for the hand, so that slot goes on showing the one from the
    // default skin.
    ASSERT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(Shown("body")->sprite->name, "Art/Gold");
    EXPECT_EQ(Shown("hand")->sprite->name, "Art/Red");

    EXPECT_TRUE(skeleton.SetAttachment("hand", "fist"));
    EXPECT_EQ(Shown("hand")->name, "fist");
    // An unknown name is refused and the slot keeps what it had.
    EXPECT_FALSE(skeleton.SetAttachment("hand", "claw"));
    EXPECT_EQ(Shown("hand")->name, "fist");
    EXPECT_TRUE(skeleton.SetAttachment("hand", ""));
    EXPECT_EQ(Shown("hand"), nullptr);
}

TEST_F(SkeletonAnimationTest, AnimationMovesBonesAndSwapsAttachments) {
    int done = 0;
    ASSERT_TRUE(hero->PlayAnimation("wave", false, [&] { ++done; }));
    // Fifteen frames are a quarter of the second that the turn takes.
    RunFrames(15);
    // The arm has turned 22.5 degrees about the root, carrying the hand's quad with it.
    const Skeleton::Bone& arm = *skeleton.FindBone("arm");
    EXPECT_NEAR(arm.rotation, 22.5f, 0.1f);
    const Mesh& mesh = hero->CurrentMesh();
    // Two quads, with the body's first in slot order, so vertex 4 is the first corner of the hand.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    const float turn = glm::radians(arm.rotation);
    // The corner (-1, -1) of the 2 by 2 quad, turned with the arm and moved to the arm's place. At
    // 22.5 degrees that is about (9.46, -1.31).
    const Vec3 handCorner =
        Vec3(10, 0, 0) + Vec3(-std::cos(turn) + std::sin(turn), -std::sin(turn) - std::cos(turn), 0);
    EXPECT_NEAR(glm::length(mesh.vertices[4].position - handCorner), 0, 1e-3f);

    // At 0.75 seconds the key at 0.5 has taken the hand away, and the body's quad is left.
    RunFrames(30);
    EXPECT_EQ(Shown("hand"), nullptr);
    EXPECT_EQ(hero->CurrentMesh().vertices.size(), 4u);
    // At 1.25 seconds the animation is past its end: the callback has run once and the arm stays
    // at its last key.
    RunFrames(30);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(arm.rotation, 90);
    EXPECT_EQ(hero->PlayingAnimation(), nullptr);
}

// The slot in this file hangs on a bone that the file does not list, and loading must say which.
TEST_F(SkeletonAnimationTest, MismatchedNamesAreRefused) {
    EXPECT_THAT([&] { Assets::Get().Require<SkeletonData>("Bad"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("there is no bone \"leg\"")));
}

} // namespace
