#pragma once

#include "tests/support/EngineTest.h"

/// A stepped engine with a canvas seen through a camera on which one world unit is one pixel, centred on the
/// display, and the pointer worked frame by frame. Points are given in those world units.
class UiTest : public EngineTest {
protected:
    /// Builds the markup inside the canvas, and gives the node that holds camera and canvas.
    Ref<SceneObject> BuildUi(std::string_view content);

    static Vec2 Screen(Vec2 world);

public:
    // Each feeds the pointer and runs a frame.
    void Press(Vec2 world);
    void Move(Vec2 world);
    void Release(Vec2 world);
    void Tap(Vec2 world);
};
