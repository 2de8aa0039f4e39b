#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

NAMED_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value between a minimum and a maximum, shown by a fill that grows along the direction and a handle at its
/// end, and set by pressing or dragging along the slider. The fill and the handle are placed by their anchors in
/// their parents' rectangles, so those parents span the track.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;

    /// Rounds every value to an integer.
    bool wholeNumbers = false;

    /// Raised with the new value whenever it changes, unless set without notice.
    Event<float> onValueChanged;

    COMPONENT_FIELDS(Selectable, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value)

    float Value() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }

    /// The value as a fraction of the range: 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float newValue, bool sendCallback);
    float Clamped(float raw) const;
    int Axis() const;
    bool IsReversed() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    /// Where in the handle the press took hold, so that the handle does not jump to the pointer.
    Vec2 grabOffset{0};
    float value = 0;
};
