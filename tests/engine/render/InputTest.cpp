/*
 * Checks that pointer and key events fed between frames become visible when the next frame runs.
 * Pressed and released are news for a single frame, while down and held last until the release.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineTest.h"

namespace {

using InputTest = EngineTest;

} // namespace

TEST_F(InputTest, WhatIsFedBetweenFramesIsTheNextFramesNews) {
    Input& input = Input::Get();
    input.PressPointer({10, 20});
    EXPECT_FALSE(input.IsPointerPressedThisFrame());
    RunFrames(1);
    EXPECT_TRUE(input.IsPointerPressedThisFrame());
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));

    input.MovePointer({30, 40});
    // Both events fall into one frame, and the position of the later one stands.
    input.ReleasePointer({35, 45});
    RunFrames(1);
    EXPECT_FALSE(input.IsPointerPressedThisFrame());
    EXPECT_TRUE(input.IsPointerReleasedThisFrame());
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_EQ(input.PointerPosition(), Vec2(35, 45));
    RunFrames(1);
    EXPECT_FALSE(input.IsPointerReleasedThisFrame());
}

TEST_F(InputTest, KeysArePressedAndReleasedOnTheFollowingFrame) {
    Input& input = Input::Get();
    input.PressKey("escape");
    input.PressKey("a");
    RunFrames(1);
    // The order of the presses is kept.
    EXPECT_THAT(input.KeysPressedThisFrame(), testing::ElementsAre("escape", "a"));
    EXPECT_TRUE(input.IsKeyHeld("a"));
    EXPECT_TRUE(input.IsAnyKeyDown());

    input.ReleaseKey("a");
    // This key was not pressed, so its release must not be reported.
    input.ReleaseKey("f1");
    RunFrames(1);
    // Escape is still held, but holding a key is not a new press.
    EXPECT_THAT(input.KeysPressedThisFrame(), testing::IsEmpty());
    EXPECT_THAT(input.KeysReleasedThisFrame(), testing::ElementsAre("a"));
    EXPECT_FALSE(input.IsKeyHeld("a"));
    EXPECT_TRUE(input.IsKeyHeld("escape"));
}
