#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

NAMED_ENUM(SelectionTransition, None, ColorTint, Scale);
NAMED_ENUM(SelectionState, Normal, Highlighted, Pressed, Disabled);

/// Base of the controls that the pointer works: it follows the pointer's enter, exit, press and release, and
/// shows the state by tinting the target graphic or scaling the object.
///
/// A tint multiplies the colour that the graphic has of its own; a colour set on the graphic from outside
/// becomes its new own colour. A scale multiplies the object's scale at start.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    SelectionTransition transition = SelectionTransition::ColorTint;

    /// The graphic that is tinted; the graphic on the same object when left out.
    Ref<Graphic> targetGraphic;

    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    float highlightedScale = 1;
    float pressedScale = 0.9f;
    float disabledScale = 1;

    COMPONENT_FIELDS(Component, transition, targetGraphic, normalColor, highlightedColor, pressedColor, disabledColor,
                     highlightedScale, pressedScale, disabledScale, interactable)

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);

    /// Interactable, enabled on an active object, and not below a group that turns input off.
    bool IsInteractableNow() const;

    SelectionState CurrentState() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the current state; controls call it when something that it depends on changes.
    void ApplyState();

    bool IsPointerDown() const { return isPointerDown; }

private:
    void ShowState(SelectionState state);
    void ApplyTint(const Color& tint);
    void ApplyScale(float factor);

    bool interactable = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasBaseScale = false;
    Vec3 baseScale{1};
    Color ownColor;
    std::optional<Color> writtenColor;
};
