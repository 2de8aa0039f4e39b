/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel and calls that set a
 * position. The handlers write the content's anchored position at once; `LateUpdate` then measures
 * the speed during a drag, or lets the content spring back or glide after it, and reports changes.
 * The edge rules rest on `CalculateOffset`, which compares the two rectangles in the viewport's
 * space. `velocity` is shared by the glide and the spring, so one passes smoothly into the other.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(ScrollRect);

namespace {

/// Below this speed, in viewport units per second, a gliding content stops.
constexpr float restingSpeed = 1;

/// How far a content dragged `overStretch` past an edge actually goes: ever less, never a whole view.
float RubberDelta(float overStretch, float viewSize) {
    // For a view of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35; a small stretch
    // gives about 0.55 of itself. The sign follows the stretch.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring from `current` to `target` that takes about `smoothTime` seconds; `speed` carries
/// over between calls. It never overshoots.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power of -x, and stays between 0 and 1 however long the frame was.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the output has passed the target: going from 10 to 0 with an output of -1, both
    // sides are false. It then lands on the target and drops the speed, which would otherwise
    // carry it on.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

} // namespace

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing stops a gliding content even if no drag follows.
    velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const std::optional<Vec2> cursor = CursorInView(eventData);
    if (!content || !cursor)
        return;
    // `OnDrag` measures from these two values, so they must be taken at the same moment.
    dragStartCursor = *cursor;
    dragStartContent = content->transform.AnchoredPosition();
    isDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const std::optional<Vec2> cursor = CursorInView(eventData);
    if (!isDragging || !content || !cursor)
        return;
    const Vec2 current = content->transform.AnchoredPosition();
    // Computed from the start of the drag, not added to the last position, so the rubber band's
    // shortening does not build up from one event to the next.
    Vec2 position = dragStartContent + (*cursor - dragStartCursor);
    const Vec2 offset = CalculateOffset(position - current);
    // Brings the content back to the edge first; an elastic one is then let out again by the
    // shortened distance. `offset` points inwards, hence the subtraction: dragged 100 past the
    // edge of a view of 100, it ends about 35 past. A clamped content stays at the edge.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    isDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content)
        return;
    Vec2 delta = eventData.scrollDelta;
    // The wheel turns upwards to see what lies above, which moves the content down. A single direction takes
    // the wheel's stronger axis.
    delta.y = -delta.y;
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y))
        delta = {0, delta.x};
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x))
        delta = {delta.y, 0};
    const Vec2 current = content->transform.AnchoredPosition();
    Vec2 position = current + delta * scrollSensitivity;
    // An elastic content may pass the edge here, and `Settle` draws it back in the following
    // updates.
    if (movementType == ScrollMovement::Clamped)
        position += CalculateOffset(position - current);
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    // A drag that was cut off stays ended: `OnDrag` does nothing until a new `OnBeginDrag` sets
    // the flag.
    isDragging = false;
    velocity = Vec2(0);
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    const float deltaTime = Time::Get().UnscaledDeltaTime();
    // Without elapsed time there is no speed to measure, and the division below would be by zero.
    if (deltaTime > 0) {
        // During a drag the speed follows the content with some smoothing, so that a release
        // glides on at the recent pace: a frame of 0.02 s moves it a fifth of the way to the
        // latest measurement.
        if (!isDragging)
            Settle(deltaTime);
        else if (inertia)
            velocity =
                Lerp(velocity, (content->transform.AnchoredPosition() - previousPosition) / deltaTime, deltaTime * 10);
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // Read after `Settle`, so listeners hear of this frame's movement. The rectangles are compared
    // as well because a resize changes the normalized position without moving the content.
    const Vec2 position = content->transform.AnchoredPosition();
    if (view != previousView || bounds != previousContent || position != previousPosition) {
        previousView = view;
        previousContent = bounds;
        previousPosition = position;
        onValueChanged.Invoke(NormalizedPosition());
    }
}

/// Springs back past the edges, or glides on and slows down.
void ScrollRect::Settle(float deltaTime) {
    // Not zero only when the content already lies past an edge.
    const Vec2 offset = CalculateOffset(Vec2(0));
    if (offset == Vec2(0) && velocity == Vec2(0))
        return;
    const Vec2 current = content->transform.AnchoredPosition();
    Vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
            // The spring starts from the glide's speed, so a content that flies past the edge
            // slows down and turns back without a jerk. This works without `inertia` too.
            position[axis] =
                SmoothDamp(current[axis], current[axis] + offset[axis], velocity[axis], elasticity, deltaTime);
            if (std::abs(velocity[axis]) < restingSpeed)
                velocity[axis] = 0;
        } else if (inertia) {
            // `decelerationRate` is the part of the speed left after one second, whatever the
            // frame rate: at 0.25, half a second turns 1000 into 500.
            velocity[axis] *= std::pow(decelerationRate, deltaTime);
            if (std::abs(velocity[axis]) < restingSpeed)
                velocity[axis] = 0;
            position[axis] += velocity[axis] * deltaTime;
        } else {
            velocity[axis] = 0;
        }
    }
    // Measured for the new position, so a fast glide ends exactly at the edge.
    if (movementType == ScrollMovement::Clamped)
        position += CalculateOffset(position - current);
    SetContentPosition(position);
}

Transform* ScrollRect::ViewTransform() const {
    // Without a viewport the object's own rectangle is the view.
    if (SceneObject* view = viewport.Get())
        return &view->transform;
    return &GetTransform();
}

Rect ScrollRect::ViewBounds() const {
    return ViewTransform()->LocalRect();
}

/// The content's corners in the viewport's space. A content smaller than the view counts as the view's size,
/// kept around its pivot, so that it neither scrolls nor reports a position in between.
Rect ScrollRect::ContentBounds() const {
    if (!content)
        return {};
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : content->transform.WorldCorners())
        if (const std::optional<Vec3> local = ViewTransform()->InverseTransformPoint(corner)) {
            min = glm::min(min, Vec2(*local));
            max = glm::max(max, Vec2(*local));
        }
    // Still in their starting order, the limits show that no corner could be converted.
    if (min.x > max.x)
        return {};
    Vec2 size = max - min;
    Vec2 center = (min + max) / 2.0f;
    const Vec2 excess = ViewBounds().Size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // The centre shifts so that the pivot's side stays put. In a view from 0 to 100, a
            // content from 40 to 100 with its pivot at 1 has an excess of 40: the centre goes from
            // 70 to 50 and the bounds become 0 to 100.
            center[axis] -= excess[axis] * (content->transform.Pivot()[axis] - 0.5f);
            size[axis] += excess[axis];
        }
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

/// What would bring the content, moved by `delta`, back inside the edges on the axes that scroll.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == ScrollMovement::Unrestricted)
        return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const bool scrolls[] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis])
            continue;
        const float min = bounds.Min()[axis] + delta[axis];
        const float max = bounds.Max()[axis] + delta[axis];
        // `ContentBounds` widens a small content to the view's size, so a gap can open at one edge
        // only. With a view from 0 to 100 and a content that would start at 30, the offset is -30.
        if (min > view.Min()[axis])
            offset[axis] = view.Min()[axis] - min;
        else if (max < view.Max()[axis])
            offset[axis] = view.Max()[axis] - max;
    }
    return offset;
}

// Needs a content, which the callers check. An axis that does not scroll keeps its position
// whatever was computed for it.
void ScrollRect::SetContentPosition(Vec2 position) {
    const Vec2 current = content->transform.AnchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current)
        content->transform.SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOn(int axis) const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0)
        return view.Min()[axis] > bounds.Min()[axis] ? 1 : 0;
    // 0 shows the left or bottom end and 1 the right or top. A content of 300 that starts at -50
    // in a view from 0 to 100 hides 200 and gives 50 / 200 = 0.25.
    return (view.Min()[axis] - bounds.Min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
    if (!content)
        return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of `NormalizedOn`: 0.25 with 200 hidden puts the content's lower edge 50 below
    // the view's.
    const float wantedMin = view.Min()[axis] - position * hidden;
    Vec2 anchored = content->transform.AnchoredPosition();
    const float target = anchored[axis] + wantedMin - bounds.Min()[axis];
    // A request for the place where the content already is leaves a running glide alone; a real
    // move stops it.
    if (std::abs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        content->transform.SetAnchoredPosition(anchored);
        velocity[axis] = 0;
    }
}

std::optional<Vec2> ScrollRect::CursorInView(const PointerEventData& eventData) const {
    // The camera of the press serves for the whole drag. Without one there is no cursor, and the
    // drag handlers leave the content where it is.
    const Camera* camera = eventData.PressEventCamera();
    return camera ? camera->ScreenToLocalPointIn(*ViewTransform(), eventData.position) : std::nullopt;
}
