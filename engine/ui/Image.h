#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

NAMED_ENUM(ImageType, Simple, Sliced, Filled);

/// Origins: Horizontal 0 left, 1 right. Vertical 0 bottom, 1 top. Radial90 0 bottom left, 1 top left, 2 top right,
/// 3 bottom right (the corner it turns about). Radial180 0 bottom, 1 left, 2 top, 3 right (the edge it turns
/// about). Radial360 0 bottom, 1 right, 2 top, 3 left (where it starts).
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

/// A sprite, or a plain colour without one, filling its rectangle: stretched, nine-sliced or partly filled.
class Image : public Graphic, public LayoutSource {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;

    /// Sliced: scales the borders down when above 1.
    float pixelsPerUnitMultiplier = 1;
    bool fillCenter = true;

    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;

    /// 0 to 1; values outside are clamped.
    float fillAmount = 1;
    bool fillClockwise = true;

    /// Simple and Filled: draws the sprite at its own shape, as large as fits, placed by the pivot.
    bool preserveAspect = false;

    COMPONENT_FIELDS(Graphic, sprite, type, pixelsPerUnitMultiplier, fillCenter, fillMethod, fillOrigin, fillAmount,
                     fillClockwise, preserveAspect)

    const Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    /// Sprite pixels in one canvas unit.
    float PixelsPerUnit() const;

    /// The sprite's size in canvas units; none without a sprite.
    std::optional<Vec2> NativeSize() const;

    /// Sizes the rectangle to the sprite. Nothing without a sprite.
    void SetNativeSize();

    /// The native size, or the borders of a sliced sprite; nothing without a sprite.
    Vec2 PreferredSize() const override;

protected:
    size_t LookHash() const override;
    void OnPopulateMesh(Mesh& mesh) override;

private:
    /// The part of the rectangle that the sprite covers, in the rectangle's own space.
    Rect DrawingRect() const;
    Rect SpriteUv() const;

    void AddSimple(Mesh& mesh) const;
    void AddSliced(Mesh& mesh) const;
    void AddFilled(Mesh& mesh) const;
};
