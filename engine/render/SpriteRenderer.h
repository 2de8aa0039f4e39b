#pragma once

#include "engine/render/Drawable.h"

NAMED_ENUM(SpriteDrawMode, Simple, Sliced);

/// A sprite in the world, outside any canvas, such as a tile of the board. It is centred on its object; one world
/// unit holds `pixelsPerUnit` pixels of the sprite.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;

    /// Sliced stretches the middle of a nine-sliced sprite to `size` and keeps its border.
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    /// In world units, for the sliced mode.
    Vec2 size{1};

    int sortingOrder = 0;

    COMPONENT_FIELDS(Drawable, sprite, flipX, flipY, drawMode, size, sortingOrder)

    int SortingOrder() const override { return sortingOrder; }
    const Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    /// The size that the sprite takes in the world, in its object's own units.
    Vec2 DrawnSize() const;

protected:
    void BuildMesh(Mesh& mesh) override;

    /// Notices changed fields, so that the mesh is built again.
    void LateUpdate() override;

private:
    struct Look {
        const Sprite* sprite = nullptr;
        Color color;
        bool flipX = false;
        bool flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vec2 size{0};
        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const { return {sprite.get(), color, flipX, flipY, drawMode, size}; }
    void AddPatch(Mesh& mesh, Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo) const;

    Look builtLook;
};
