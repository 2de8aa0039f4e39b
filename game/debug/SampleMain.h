#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerHandler.h"
#include "game/screens/samples/ClassA.h"

#include <map>

/// The tutorial sample: loads the built-in guide file, registers its sprite as the target of guide 2 and, 1.5 s
/// later, starts the sample trigger, which holds guide 1 back. A tap on the object logs " baseEventData ".
class SampleMain final : public Component, public PointerClickHandler {
public:
    /// Kept for the sample's layout; nothing reads it.
    Ref<SceneObject> go1;
    Ref<SpriteRenderer> sprite;
    std::map<std::string, ClassA> dic;

    COMPONENT_FIELDS(Component, go1, sprite)

    /// Starts the trigger and gives it the sample's condition.
    void StartTrigger();

    void OnPointerClick(PointerEventData& eventData) override;

    static constexpr float triggerDelay = 1.5f;

protected:
    void Start() override;
};
