#pragma once

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/GameUIManager.h"
#include "tests/support/EngineTest.h"

#include <string_view>

/// The game's UI root on a stepped engine, with taps through the real pointer path. `Base` is `EngineTest` or a
/// fixture derived from it, whose constructors this one takes over; the root is made once `Base` is.
template <class Base = EngineTest>
class ScreenTest : public Base {
protected:
    using Base::Base;

    /// Presses at a point of the screen, in pixels from the top left, and releases a frame later.
    void Tap(Vec2 screen) {
        Input::Get().PressPointer(screen);
        this->RunFrames(1);
        Input::Get().ReleasePointer(screen);
        this->RunFrames(1);
    }

    /// A tap at the centre of `target`, whatever would take it.
    void Tap(const SceneObject& target) { Tap(Vec2(camera.WorldToScreenPoint(target.transform.Position()))); }

    /// A tap at the centre of the object named `name` below `view`.
    void Tap(const SceneObject& view, std::string_view name) { Tap(*view.FindDescendant(name)); }

    /// A tap at the centre of `button`, which fails the test when something else would take it.
    void Tap(const Ref<Button>& button) {
        const Vec2 screen(camera.WorldToScreenPoint(button->Object().transform.Position()));
        EXPECT_TRUE(manager.eventSystem().WouldTapReach(button->Object(), screen)) << button->Object().name;
        Tap(screen);
    }

    Ref<SceneObject> root = Assets::Get().Instantiate("framework/UIRoot");
    GameUIManager& manager = GameUIManager::Instance();
    Camera& camera = manager.uiCamera();
};
