#pragma once

#include <memory>

class Sprite;

/// A component that shows one sprite, such as a sprite on the board or an image on a canvas, so that a clip can
/// swap its picture frame by frame.
class SpriteHolder {
public:
    virtual ~SpriteHolder() = default;

    /// Null shows nothing.
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};
