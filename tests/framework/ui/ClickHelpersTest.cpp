/*
 * Exercises the pointer handlers and the sizing and placing helpers of the user interface, partly
 * by direct calls and partly through the engine's input. The fixture puts a click handler on an
 * image and logs its events; Press, HoldFor and Release play the pointer, with pressedAt as the
 * zero point for the long-press times. The later tests build their own nodes, and those that use
 * GameUIManager create the UIRoot first. The last test sends a press through camera, canvas and
 * event system to show that the whole chain works.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Display.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/SimpleEventTrigger.h"
#include "framework/ui/TambloClickEventer.h"
#include "framework/ui/UITool.h"
#include "tests/support/EngineTest.h"

namespace {

class ClickHelpersTest : public EngineTest {
protected:
    ClickHelpersTest() {
        handler = TambloClickEventer::Get(*Build(R"(<Image name="button" size="100 100"/>)")->GetComponent<Image>());
        handler->onDown.AddListener([this](PointerEventData&) { heard.push_back("down"); });
        handler->onUp.AddListener([this](PointerEventData&) { heard.push_back("up"); });
        handler->onLongDown.AddListener([this](PointerEventData& data) {
            heard.push_back("long");
            // Measured in game time, so the effect of the time scale shows in the gaps between
            // ticks.
            longTimes.push_back(Time::Get().GameTime() - pressedAt);
            EXPECT_EQ(data.pressPosition, Vec2(7, 9)) << "each tick carries the press";
        });
    }

    void Press() {
        PointerEventData data;
        data.pressPosition = {7, 9};
        // Must be set before any long-press tick, as both the listener and HoldFor subtract it.
        pressedAt = Time::Get().GameTime();
        handler->OnPointerDown(data);
    }

    void HoldFor(double seconds) {
        // Runs whole frames up to the first one at or past the given time. The small margin keeps
        // a rounding error in the summed frame times from costing an extra frame.
        while (Time::Get().GameTime() - pressedAt < seconds - 1e-6)
            RunFrames(1);
    }

    void Release() {
        PointerEventData data;
        handler->OnPointerUp(data);
    }

    Ref<TambloClickHandler> handler;
    std::vector<std::string> heard;
    std::vector<double> longTimes;
    double pressedAt = 0;
};

} // namespace

TEST_F(ClickHelpersTest, AShortPressRaisesNoLongPress) {
    EXPECT_EQ(TambloClickEventer::Get(*handler->Object().GetComponent<Image>()), handler) << "one handler per graphic";
    Press();
    HoldFor(0.5);
    Release();
    // These frames carry the time past the one-second mark, so a timer that survived the release
    // would add a "long".
    RunFrames(90);
    EXPECT_THAT(heard, testing::ElementsAre("down", "up"));
}

TEST_F(ClickHelpersTest, AHeldPressRepeatsUntilReleasedEvenOffTheGraphic) {
    Press();
    PointerEventData away;
    // Leaving the graphic does not end the hold; only the release does.
    handler->OnPointerExit(away);
    // Ticks fall at about 1.0, 1.1 and 1.2 s, and the next, at 1.3 s, would come after the
    // release.
    HoldFor(1.25);
    Release();
    RunFrames(30);
    EXPECT_THAT(heard, testing::ElementsAre("down", "long", "long", "long", "up"));
    ASSERT_EQ(longTimes.size(), 3u);
    const double frame = Engine::steppedFrameSeconds;
    // A tick can only land on a frame, so it may be off by up to one frame.
    for (size_t tick = 0; tick < longTimes.size(); ++tick)
        EXPECT_NEAR(longTimes[tick], 1.0 + 0.1 * static_cast<double>(tick), frame) << tick;
}

TEST_F(ClickHelpersTest, TheLongPressIntervalFollowsTheTimeScaleOfThePress) {
    // The scale has to be set before the press, because the interval is fixed then.
    Time::Get().timeScale = 2;
    Press();
    // The first tick still comes at 1.0 s of game time, but the interval doubles from 0.1 to 0.2
    // s: ticks at 1.0, 1.2 and 1.4, with 1.6 beyond the hold.
    HoldFor(1.55);
    Release();
    Time::Get().timeScale = 1;
    // At double speed a game frame lasts two stepped frames; the ticks come 0.2 s of game time apart.
    ASSERT_EQ(longTimes.size(), 3u);
    const double frame = 2 * Engine::steppedFrameSeconds;
    EXPECT_NEAR(longTimes[0], 1.0, frame);
    for (size_t tick = 1; tick < longTimes.size(); ++tick)
        EXPECT_NEAR(longTimes[tick] - longTimes[tick - 1], 0.2, frame) << tick;
}

TEST_F(ClickHelpersTest, ClicksOnSceneObjectsAreRegisteredOncePerCallback) {
    const auto tile = Build(R"(<Node name="tile"/>)");
    const auto other = Build(R"(<Node name="other"/>)");
    int clicks = 0;
    // One named callback serves all the calls, because registering and removing both go by the
    // callback.
    const SimpleEventTrigger::Callback onTap = [&clicks](PointerEventData&) { ++clicks; };
    SimpleEventTrigger& trigger = SimpleEventTrigger::Instance();
    trigger.RegisterClick(*tile, onTap);
    trigger.RegisterClick(*other, onTap);
    EXPECT_TRUE(tile->GetComponent<BoxCollider>());
    EXPECT_FALSE(other->GetComponent<EventTrigger>()) << "a second registration of one callback does nothing";

    PointerEventData data;
    tile->GetComponent<EventTrigger>()->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    trigger.UnRegisterClick(*tile, onTap);
    // Removing a callback that is no longer registered does nothing.
    trigger.UnRegisterClick(*tile, onTap);
    tile->GetComponent<EventTrigger>()->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(trigger.entryDic.empty());
}

TEST_F(ClickHelpersTest, ImagesAreSizedByTheirSprite) {
    const auto root = Assets::Get().Instantiate("framework/UIRoot");
    const float ppu = GameUIManager::Instance().pixelsPerUnit();
    Image& image = *Build(R"(<Image size="10 10"/>)")->GetComponent<Image>();
    image.sprite = std::make_shared<Sprite>();
    image.sprite->size = {100, 50};
    image.sprite->pixelsPerUnit = 100;
    // Read after the sprite is set, since the native size comes from the sprite.
    const Vec2 native = *image.NativeSize();

    struct Case {
        EImageSizeType type;
        Vec2 size;
        Vec2 expected;
    };
    // The sprite is twice as wide as it is high, so a width of 50 gives a height of 25, and a
    // height of 40 gives a width of 80; the side given as 0 is not used. The adaptive kinds treat
    // the given side as a limit: twice ppu leaves the native size alone, while half of ppu shrinks
    // the width to it and the height to a quarter of ppu.
    const std::vector<Case> cases{
        {EImageSizeType::Custom, {30, 40}, {30, 40}},
        {EImageSizeType::MatchWidth, {50, 0}, {50, 25}},
        {EImageSizeType::MatchHeight, {0, 40}, {80, 40}},
        {EImageSizeType::MatchWidthAdaptive, {2 * ppu, 0}, native},
        {EImageSizeType::MatchWidthAdaptive, {ppu / 2, 0}, {ppu / 2, ppu / 4}},
        {EImageSizeType::MatchHeightAdaptive, {0, ppu / 4}, {ppu / 2, ppu / 4}},
    };
    for (const Case& test : cases) {
        UITool::SetImageSize(image, test.type, test.size);
        EXPECT_EQ(image.GetTransform().SizeDelta(), test.expected) << static_cast<int>(test.type) << " " << test.size.x;
    }
}

TEST_F(ClickHelpersTest, APopupNextToTheLeftEdgeStaysOnTheScreen) {
    const auto root = Assets::Get().Instantiate("framework/UIRoot");
    Camera& camera = GameUIManager::Instance().uiCamera();
    const auto popup = Build(R"(<Node size="300 200"/>)");
    popup->transform.SetPosition(camera.ScreenToWorldPoint({0, 400, 10}));
    const Vec3 placed = camera.WorldToScreenPoint(UITool::GetNewVector(popup->transform));
    EXPECT_NEAR(placed.x, 0, 0.01);
    EXPECT_NEAR(placed.y, 400 - 100 + 100, 0.01) << "below the middle it moves up by half its height";

    const auto huge = Build(R"(<Node size="5000 200"/>)");
    huge->transform.SetPosition({3, 4, 5});
    // A node 5000 wide keeps its x and y, and only its depth becomes 0.
    EXPECT_EQ(UITool::GetNewVector(huge->transform), Vec3(3, 4, 0));

    // The point is given as a fraction of half the size from the centre: (1, 1) on a 300 by 200
    // node is (150, 100) in its own space.
    const Vec3 corner = UITool::RectTransformPoint(popup->transform, {1, 1});
    EXPECT_EQ(corner, popup->transform.TransformPoint({150, 100, 0}));
}

TEST_F(ClickHelpersTest, ASpriteObjectCoversTheCameraAlongItsLongerSide) {
    const auto root = Build(R"(<Node><Camera name="main" tag="MainCamera" position="4 6 -10" orthographicSize="8"/>
        <SpriteRenderer name="backdrop" position="0 0 3" scale="2"/></Node>)");
    const auto backdrop = root->FindDescendant("backdrop");
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {200, 400};
    sprite->pixelsPerUnit = 100;
    backdrop->GetComponent<SpriteRenderer>()->sprite = sprite;
    const Camera& camera = *root->FindDescendant("main")->GetComponent<Camera>();
    ASSERT_LT(camera.Aspect(), 1) << "a portrait display: the height decides";

    // The node is 8 high in a view 16 high, so its scale of 2 is doubled to 4 on every axis.
    UITool::MatchingAnimatorToCamera(backdrop);
    // Drawn 2 x 4 units at scale 2, so 8 high; the view is 16 high.
    EXPECT_EQ(backdrop->transform.LocalScale(), Vec3(4));
    // It takes x and y from the camera and keeps its own depth of 3.
    EXPECT_EQ(backdrop->transform.Position(), Vec3(4, 6, 3));
    // A null object is accepted and nothing happens.
    UITool::MatchingAnimatorToCamera(nullptr);
}

TEST_F(ClickHelpersTest, TheEventSystemReachesTheHandler) {
    // The camera's half height is half the display's height, so one world unit is one pixel and
    // the target reaches 50 pixels to each side of the middle. The mask 32 is the bit of the UI
    // layer, without which the camera would not take in the canvas.
    const auto ui = Build(Format(R"(<Node name="ui" layer="UI">
        <Camera name="pixels" position="0 0 -10" orthographicSize="{0}" depth="1" cullingMask="32"/>
        <Canvas name="canvas" renderMode="WorldSpace" worldCamera="pixels" size="{1} {2}">
        <Image name="target" size="100 100"/></Canvas></Node>)",
                                 Display::Get().Height() / 2, Display::Get().Width(), Display::Get().Height()));
    const Ref<TambloClickHandler> target =
        TambloClickEventer::Get(*ui->FindDescendant("target")->GetComponent<Image>());
    std::vector<std::string> events;
    // The name is captured by value, as the loop variable is gone by the time the events arrive.
    for (auto [event, name] : {std::pair{&target->onDown, "down"},
                               {&target->onUp, "up"},
                               {&target->onClick, "click"},
                               {&target->onLongDown, "long"}})
        event->AddListener([&events, name](PointerEventData&) { events.push_back(name); });
    const Vec2 middle = Display::Get().Size() / 2.0f;
    Input::Get().PressPointer(middle);
    // The hold has to pass one second but end before the next tick 0.1 s later, so that exactly
    // one "long" is heard.
    RunFrames(63);
    Input::Get().ReleasePointer(middle);
    RunFrames(1);
    // The click follows the release even though a long press was raised.
    EXPECT_THAT(events, testing::ElementsAre("down", "long", "up", "click"));
    EXPECT_TRUE(UITool::IsPointerOverUIObject(middle));
    // 200 pixels to the right is well outside the 50 that the target covers on that side.
    EXPECT_FALSE(UITool::IsPointerOverUIObject(middle + Vec2(200, 0)));
}
