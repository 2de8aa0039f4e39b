#pragma once

#include "engine/base/Event.h"
#include "engine/ui/PointerHandler.h"

NAMED_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves a content rectangle inside a viewport rectangle as the pointer drags it. On release the content glides
/// on and slows down; pulled past an edge it resists, and springs back (elastic), or it never passes the edge
/// (clamped). Clipping is the viewport's business.
///
/// The content is a child of the viewport, which is the scroll view itself unless given; distances are in the
/// viewport's units.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;

    /// Roughly the seconds that an elastic content takes to spring back.
    float elasticity = 0.1f;

    /// Keeps moving after release.
    bool inertia = true;

    /// The part of its speed that a gliding content keeps each second.
    float decelerationRate = 0.135f;

    /// Viewport units per notch of the mouse wheel.
    float scrollSensitivity = 20;

    /// Raised with the normalized position after any frame in which the content or the viewport moved.
    Event<Vec2> onValueChanged;

    COMPONENT_FIELDS(Component, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                     decelerationRate, scrollSensitivity)

    /// Viewport units per second.
    Vec2 Velocity() const { return velocity; }

    /// 0 when the content's left (bottom) edge is at the viewport's, 1 when its right (top) edge is. A content
    /// no larger than the viewport gives 0, or 1 once it has been pushed past the low edge.
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedOn(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedOn(1, position); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Transform* ViewTransform() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float position);
    std::optional<Vec2> CursorInView(const PointerEventData& eventData) const;
    void Settle(float deltaTime);

    Vec2 velocity{0};
    Vec2 dragStartCursor{0};
    Vec2 dragStartContent{0};
    bool isDragging = false;
    Rect previousView;
    Rect previousContent;
    Vec2 previousPosition{0};
};
