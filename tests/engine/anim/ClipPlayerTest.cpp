/*
 * Plays short clips on small scene trees and checks the pose, events and completion after a
 * counted number of frames. Sixty frames make one second, so RunFrames(30) stands at 0.5 of a
 * one-second clip. The clips are JSON texts served as asset files by the fixture.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/SpriteHolder.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr std::string_view dot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)";

constexpr std::string_view blink = R"({"length": 1, "curves": [
    {"property": "Sprite", "keys": [{"time": 0, "sprite": "Art/Open"}, {"time": 0.5, "sprite": "Art/Shut"}]},
    {"property": "Alpha", "keys": [{"time": 0, "number": 1}, {"time": 1, "number": 0}]}
]})";

/// A picture that a clip can change.
struct Face : Drawable, SpriteHolder {
    // Keeps the last sprite the clip set, for the tests to read; nothing is drawn.
    std::shared_ptr<Sprite> shown;
    void SetSprite(std::shared_ptr<Sprite> sprite) override { shown = std::move(sprite); }
    void BuildMesh(Mesh&) override {}
};

// The scale keys are listed last first and no length is given: the clip must still run from 0 to
// 1, the time of its last key.
constexpr std::string_view wobble = R"({
  "curves": [
    {"property": "LocalScale", "keys": [{"time": 1, "vector": [2, 2, 2]}, {"time": 0, "vector": [1, 1, 1]}]},
    {"path": "light", "property": "Active", "keys": [{"time": 0, "number": 0}, {"time": 0.75, "number": 1}]}
  ],
  "events": [{"time": 0.5, "name": "Hit"}]
})";

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest()
        : EngineTest({{"anim/Wobble.anim", std::string(wobble)},
                      {"anim/Spin.anim", R"({"loop": true, "length": 1, "events": [{"time": 0, "name": "Turn"}]})"},
                      {"anim/Broken.anim", R"({"curves": [{"property": "Alpha", "keys": []}]})"},
                      {"anim/Blink.anim", std::string(blink)},
                      {"Art/Open.svg", std::string(dot)},
                      {"Art/Shut.svg", std::string(dot)}}) {}

    // Automatic play is off so that each test chooses the clip and the moment it starts.
    Ref<SceneObject> bag = Build(R"(<Node name="bag">
        <ClipPlayer clips="Wobble, Spin" playAutomatically="false"/>
        <Node name="light"/>
    </Node>)");
    Ref<ClipPlayer> player = bag->GetComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, PlaysOnceWithItsEventAndCompletion) {
    std::vector<std::string> events;
    player->onClipEvent.AddListener([&](const std::string& name) { events.push_back(name); });
    int done = 0;
    ASSERT_TRUE(player->Play("Wobble", [&] { ++done; }));
    // The pose at time 0 is applied by Play itself, before any frame has run.
    EXPECT_FALSE(bag->Find("light")->ActiveSelf());

    RunFrames(30);
    // Halfway between the keys 1 and 2 the scale is 1.5.
    EXPECT_NEAR(bag->transform.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(player->NormalizedTime(), 0.5f, 1e-3f);
    EXPECT_EQ(events, std::vector<std::string>{"Hit"});
    // Now 46 frames have run, about 0.767 seconds, just past the key at 0.75 that switches the
    // light on.
    RunFrames(16);
    EXPECT_TRUE(bag->Find("light")->ActiveSelf());

    // Far past the end, the event and the completion have each come once and the last pose stays.
    RunFrames(60);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(bag->transform.LocalScale(), Vec3(2));
}

TEST_F(ClipPlayerTest, LoopingClipAnnouncesEachPass) {
    int turns = 0;
    player->onClipEvent.AddListener([&](const std::string&) { ++turns; });
    ASSERT_TRUE(player->Play("Spin"));
    EXPECT_TRUE(player->IsPlaying("Spin"));
    // The event at time 0 fires within Play. In the next 2.5 seconds new passes start at 1 and 2,
    // which makes three.
    EXPECT_EQ(turns, 1);
    RunFrames(150);
    EXPECT_EQ(turns, 3);
    EXPECT_TRUE(player->IsPlaying("Spin"));

    // An unknown name is refused without disturbing the clip that is playing.
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_TRUE(player->IsPlaying("Spin"));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, SwapsSpritesAndFadesTheDrawable) {
    const Ref<Face> face = bag->AddComponent<Face>();
    player->clips.push_back(Assets::Get().Require<AnimationClip>("Blink"));
    ASSERT_TRUE(player->Play("Blink"));
    EXPECT_EQ(face->shown->name, "Art/Open");
    // At 0.25 seconds alpha has faded to 0.75, but the sprite does not blend: it holds until its
    // next key at 0.5.
    RunFrames(15);
    EXPECT_EQ(face->shown->name, "Art/Open");
    EXPECT_NEAR(face->color.a, 0.75f, 1e-3f);
    RunFrames(30);
    EXPECT_EQ(face->shown->name, "Art/Shut");
    EXPECT_NEAR(face->color.a, 0.25f, 1e-3f);

    // An image on a canvas takes the frames as well.
    const Ref<SceneObject> eye = Build(R"(<Node name="eye" size="10 10"><Image/><ClipPlayer clips="Blink"/></Node>)");
    // This player starts by itself, and 35 frames, about 0.583 seconds, take it past the sprite
    // key at 0.5.
    RunFrames(35);
    EXPECT_EQ(eye->GetComponent<Image>()->sprite->name, "Art/Shut");
}

TEST_F(ClipPlayerTest, BrokenClipNamesItsFile) {
    // The broken clip is among the assets of every test here, but it fails only when it is
    // required.
    EXPECT_THAT([&] { Assets::Get().Require<AnimationClip>("Broken"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("anim/Broken.anim")));
}

} // namespace
