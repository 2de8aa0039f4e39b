/*
 * Feeds made-up SDL events through the real event queue and checks what the engine makes of them:
 * pointer and key state in Input, pause hooks on components, and quitting. An event has no effect
 * until a frame runs, so each test pushes first, then runs one frame, then looks.
 */
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "tests/engine/render/RenderTest.h"

#include <SDL.h>

namespace {

// Kept outside the component so that the test can read the calls without holding on to it.
std::vector<bool> pauses;

struct PauseWatch : Component {
    void OnApplicationPause(bool isPaused) override { pauses.push_back(isPaused); }
};

void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event event{.type = type};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{.type = type};
    event.key.keysym.sym = key;
    return event;
}

SDL_Event WindowChange(SDL_WindowEventID change) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = static_cast<Uint8>(change);
    return event;
}

using WindowEventsTest = RenderTest;

} // namespace

TEST_F(WindowEventsTest, TheMouseIsTheTouchInPixelsFromTheBottomLeft) {
    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 30));
    RunFrames(1);
    const Input& input = Input::Get();
    EXPECT_TRUE(input.IsPointerPressedThisFrame());
    // SDL counts rows from the top, and the position is the pixel's centre: in a picture 40 high,
    // row 30 becomes 40 - 30 - 0.5 = 9.5.
    EXPECT_EQ(input.PointerPosition(), Vec2(10.5f, 9.5f));

    Push(Button(SDL_MOUSEBUTTONUP, 39, 0));
    RunFrames(1);
    EXPECT_TRUE(input.IsPointerReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition(), Vec2(39.5f, 39.5f));
}

TEST_F(WindowEventsTest, KeysGoByTheirLowerCaseNames) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_F1, SDLK_RETURN})
        Push(Key(SDL_KEYDOWN, key));
    RunFrames(1);
    // ElementsAre also checks the order, which is the order in which the keys were pushed within
    // the one frame.
    EXPECT_THAT(Input::Get().KeysPressedThisFrame(), testing::ElementsAre("escape", "a", "f1", "return"));
    Push(Key(SDL_KEYUP, SDLK_a));
    RunFrames(1);
    EXPECT_THAT(Input::Get().KeysReleasedThisFrame(), testing::ElementsAre("a"));
}

TEST_F(WindowEventsTest, MinimisingPausesRestoringResumesAndClosingQuits) {
    SceneObject::Create("watch")->AddComponent<PauseWatch>();
    Push(WindowChange(SDL_WINDOWEVENT_MINIMIZED));
    RunFrames(1);
    Push(WindowChange(SDL_WINDOWEVENT_RESTORED));
    RunFrames(1);
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));
    EXPECT_FALSE(engine.IsQuitting());

    Push({.type = SDL_QUIT});
    RunFrames(1);
    EXPECT_TRUE(engine.IsQuitting());
}
