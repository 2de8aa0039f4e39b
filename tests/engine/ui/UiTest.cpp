/*
 * Builds the canvas and camera for pointer tests and turns world points into display input, with a
 * frame run after each action.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Display.h"
#include "engine/ui/Graphic.h"

namespace {

/// Draws nothing; it only takes hits.
struct TestGraphic : Graphic {
    void OnPopulateMesh(Mesh&) override {}
};

REGISTER_COMPONENT(TestGraphic);

} // namespace

Ref<SceneObject> UiTest::BuildUi(std::string_view content) {
    // Half the display's height as orthographicSize makes the view as many units high as the
    // display has pixels: 1624 pixels give 812.
    return Build(Format(R"(<Node name="ui" layer="UI">
        <Camera name="pixels" tag="UICamera" position="0 0 -10" orthographicSize="{0}" depth="1" cullingMask="32"/>
        <Canvas name="canvas" renderMode="WorldSpace" worldCamera="pixels" size="{1} {2}">{3}</Canvas></Node>)",
                        Display::Get().Height() / 2, Display::Get().Width(), Display::Get().Height(), content));
}

Vec2 UiTest::Screen(Vec2 world) {
    // World zero is the display's centre: at 750 by 1624, (0, 0) becomes (375, 812).
    return world + Display::Get().Size() / 2.0f;
}

void UiTest::Press(Vec2 world) {
    Input::Get().PressPointer(Screen(world));
    RunFrames(1);
}

void UiTest::Move(Vec2 world) {
    Input::Get().MovePointer(Screen(world));
    RunFrames(1);
}

void UiTest::Release(Vec2 world) {
    Input::Get().ReleasePointer(Screen(world));
    RunFrames(1);
}

void UiTest::Tap(Vec2 world) {
    // Press and release are both given before the frame runs, so they fall in the same frame.
    Input::Get().PressPointer(Screen(world));
    Input::Get().ReleasePointer(Screen(world));
    RunFrames(1);
}
