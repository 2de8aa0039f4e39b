#pragma once

#include "engine/ui/Button.h"

class Sprite;

/// A tile of the UI load test: it shows a sprite on its button, and a tap on the button releases the tile.
class UITest final : public Component {
public:
    Ref<Button> btn;

    COMPONENT_FIELDS(Component, btn)

    /// Puts the sprite on the button's image.
    void SetSprite(std::shared_ptr<Sprite> sprite);

    void OnClick();

protected:
    void Start() override;
};
