#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <vector>

/// Plays its frames once on the world sprite of its object at 240 frames a second, then hides the object and
/// shows the first frame again.
class AnimationController : public Component {
public:
    static constexpr float framesPerSecond = 240;

    RoutineHandle AnimationPlay;
    std::vector<std::shared_ptr<Sprite>> sprites;
    Ref<SpriteRenderer> spriteRenderer;

    void PlayButtonOnClick();
    void StopButtonOnClick();

    COMPONENT_FIELDS(Component, sprites)

protected:
    void Start() override { spriteRenderer = Object().GetComponent<SpriteRenderer>(); }

private:
    Routine Play();
};
