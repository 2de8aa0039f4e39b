#pragma once

#include "engine/ui/RaycastResult.h"

/// What the event system knows about the pointer when it sends an event. One instance follows the pointer
/// through a whole press, so handlers may compare it between calls. Positions are screen pixels from the bottom
/// left.
struct PointerEventData {
    Vec2 position{0};

    /// The movement since the previous frame.
    Vec2 delta{0};

    /// Where the current or last press began.
    Vec2 pressPosition{0};

    /// The topmost object under the pointer now, and the one under the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// The object that last received an enter and has not yet received its exit.
    Ref<SceneObject> pointerEnter;

    /// The objects between `pointerEnter` and the top that have received an enter.
    std::vector<Ref<SceneObject>> hovered;

    /// The handler that took the press, and the object that was hit there.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;

    /// The handler that takes the drag, once the pointer has been pressed on or inside it.
    Ref<SceneObject> pointerDrag;

    /// True once the drag has begun.
    bool dragging = false;

    /// A potential drag starts only after the pointer has moved the system's threshold; a handler of the
    /// drag's initialisation may switch that off so that the drag follows the pointer at once.
    bool useDragThreshold = true;

    /// The release may still count as a click.
    bool eligibleForClick = false;

    /// Presses on the same handler in quick succession count up from 1; the time is real time in seconds.
    int clickCount = 0;
    double clickTime = 0;

    /// The wheel's movement, in notches, for scroll events.
    Vec2 scrollDelta{0};

    /// The camera that saw the press, which drag handlers use to turn the pointer into their own space.
    Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }

    bool IsPointerMoving() const { return delta != Vec2(0); }
};
