/*
 * Maps a pointer position along a track to a value, and the value to the anchors of the fill and
 * the handle. A press or drag runs through UpdateDrag, SetNormalizedValue and Set, which clamps,
 * stores, redraws and then notifies. OnPointerDown sets the grab offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Camera.h"

#include <cmath>

REGISTER_COMPONENT(Slider);

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A minimum above the maximum works: 7 between 10 and 0
    // gives -3 / -10 = 0.3.
    return minValue == maxValue ? 0 : Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, Clamp01(fraction)));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractableNow())
        return;
    grabOffset = Vec2(0);
    const Camera* camera = eventData.PressEventCamera();
    SceneObject* handle = handleRect.Get();
    // A press on the handle keeps the handle where it is under the pointer; elsewhere the value jumps there.
    if (handle && camera && camera->RectContainsScreenPoint(handle->transform, eventData.position)) {
        // The value stays as it is on this press; the offset from the handle's centre keeps the
        // first drag from jumping.
        if (const std::optional<Vec2> local = camera->ScreenToLocalPointIn(handle->transform, eventData.position))
            grabOffset = *local - handle->transform.LocalRect().Center();
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractableNow())
        UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Loaded fields may lie outside the range; this corrects the value without raising the event.
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::Set(float newValue, bool sendCallback) {
    newValue = Clamped(newValue);
    // Compared after clamping, so pushing past a limit that is already reached neither redraws nor
    // notifies.
    if (newValue == value)
        return;
    value = newValue;
    UpdateVisuals();
    if (sendCallback)
        onValueChanged.Invoke(value);
}

float Slider::Clamped(float raw) const {
    // std::clamp needs its low bound first, hence the ordering of the two limits.
    const float clamped = std::clamp(raw, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float fraction = NormalizedValue();
    if (SceneObject* fill = fillRect.Get()) {
        // The fill keeps the full width across the axis. At 0.3 it spans 0 to 0.3, or 0.7 to 1
        // when reversed.
        Vec2 min(0), max(1);
        (IsReversed() ? min[axis] : max[axis]) = IsReversed() ? 1 - fraction : fraction;
        fill->transform.SetAnchors(min, max);
    }
    if (SceneObject* handle = handleRect.Get()) {
        Vec2 min(0), max(1);
        // Equal anchors pin the handle to one point along the axis.
        min[axis] = max[axis] = IsReversed() ? 1 - fraction : fraction;
        handle->transform.SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the rectangle that the handle moves in, or failing that the one that the fill grows in.
    SceneObject* moving = handleRect ? handleRect.Get() : fillRect.Get();
    SceneObject* track = moving ? moving->Parent() : nullptr;
    const Camera* camera = eventData.PressEventCamera();
    if (!track || !camera)
        return;
    const std::optional<Vec2> local = camera->ScreenToLocalPointIn(track->transform, eventData.position);
    const Rect rect = track->transform.LocalRect();
    const int axis = Axis();
    if (!local || rect.Size()[axis] <= 0)
        return;
    // On a track from -100 to 100, a pointer at 55 with a grab offset of 5 gives (50 + 100) / 200
    // = 0.75, or 0.25 when reversed.
    const float fraction = Clamp01(((*local - grabOffset)[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}
