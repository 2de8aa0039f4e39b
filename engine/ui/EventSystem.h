#pragma once

#include "engine/base/Service.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerEventData.h"

class Canvas;
class Graphic;

/// Turns the pointer into events for the objects under it. The mouse counts as one finger: an object is
/// entered when it is pressed or the held pointer moves onto it, and everything is exited on release.
///
/// A press goes to the nearest object, from the topmost hit upwards, that handles a press, a release or a click.
/// The release sends up to it, and a click when the pointer is still over the same handler and no drag has begun.
/// Once the held pointer has moved `pixelDragThreshold` from the press, the nearest drag handler at or above the
/// hit begins a drag. From then on the press cannot click, and a press handler other than the dragged one gets
/// its up at once.
class EventSystem : public Service<EventSystem> {
public:
    /// In screen pixels.
    float pixelDragThreshold = 10;

    /// Presses on one handler less than this many real seconds apart count as a double click.
    static constexpr double multiClickSeconds = 0.3;

    /// Reads this frame's pointer news from `Input` and sends the events; for the frame loop.
    void Update();

    /// Sends a turn of the mouse wheel, in notches, to the nearest scroll handler under the point.
    void Scroll(Vec2 screen, Vec2 notches);

    /// Everything under a screen point, topmost first: the canvases' graphics that take raycasts (by camera
    /// depth, then sorting order, then last drawn first), then scene objects with colliders on the layers that
    /// a camera sees (by camera depth, then distance). A graphic is passed over when a group above it does not
    /// block raycasts or a `RaycastFilter` on it or above it refuses the point.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;

    /// Only the graphics, and with a canvas only those on its object or below it.
    std::vector<RaycastResult> RaycastUi(Vec2 screen, const Canvas* canvas = nullptr) const;

    /// True while the pointer is pressed over a graphic that takes raycasts; colliders do not count.
    bool IsPointerOverGameObject() const;

    /// The object that a tap at the point would go to: the handler that would take its press or click, else the
    /// topmost hit itself, which swallows it; empty when nothing is there.
    Ref<SceneObject> TapTarget(Vec2 screen) const;

    /// True when a tap at the point would reach the object: the tap's target is the object, lies inside it, or
    /// is an object that the object lies inside (a label on a button). False when something else would take it.
    bool WouldTapReach(const SceneObject& object, Vec2 screen) const;

    const PointerEventData& Pointer() const { return pointer; }

private:
    void ProcessPress(SceneObject* hit);
    void ProcessRelease(SceneObject* hit);
    void ProcessDrag();
    void HandleEnterAndExit(SceneObject* target);
    void ExitAll();
    void AppendUiHits(Vec2 screen, const Canvas* canvas, std::vector<RaycastResult>& results) const;
    void AppendWorldHits(Vec2 screen, std::vector<RaycastResult>& results) const;
    RaycastResult TopmostHit(Vec2 screen);

    PointerEventData pointer;
    Ref<SceneObject> lastPressHandler;
    Vec2 lastPosition{0};
    bool wasDown = false;

    // Kept between frames so that raycasting does not allocate.
    mutable std::vector<Graphic*> graphics;
    mutable std::vector<RaycastHit> physicsHits;
    std::vector<RaycastResult> results;
};
