#pragma once

#include "engine/ui/Graphic.h"

/// A whole texture of its own, such as a downloaded picture or a screen capture, rather than an atlas sprite.
class RawImage : public Graphic {
public:
    /// Null draws plain colour.
    std::shared_ptr<Texture> texture;

    /// The part of the texture that fills the rectangle, 0 to 1, y up.
    Rect uvRect{0, 0, 1, 1};

    COMPONENT_FIELDS(Graphic, texture, uvRect)

    const Texture* MainTexture() const override { return texture.get(); }

protected:
    size_t LookHash() const override;
    void OnPopulateMesh(Mesh& mesh) override;
};
