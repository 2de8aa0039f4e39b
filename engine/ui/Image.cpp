/*
 * Builds the mesh of a sprite or plain colour and reports its size to layout. OnPopulateMesh picks
 * the simple, sliced or filled builder by type, and these map positions in the local rectangle to
 * matching positions in the sprite's uv rectangle. PixelsPerUnit links sprite pixels to canvas
 * units for both the sizes and the sliced borders. LookHash covers the fields that the builders
 * read, so writing one directly leads to a rebuild.
 */
#include "engine/ui/Image.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RadialFill.h"

REGISTER_COMPONENT(Image);

namespace {

Vec2 At(const Rect& rect, Vec2 fraction) {
    return rect.Min() + fraction * rect.Size();
}

} // namespace

float Image::PixelsPerUnit() const {
    Canvas* canvas = OwningCanvas();
    const float reference = canvas ? canvas->RootCanvas().ReferencePixelsPerUnit() : 100;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 128 sprite pixels
    // span 64 canvas units.
    return sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / reference : 1;
}

std::optional<Vec2> Image::NativeSize() const {
    if (!sprite)
        return std::nullopt;
    return sprite->size / PixelsPerUnit();
}

void Image::SetNativeSize() {
    if (const std::optional<Vec2> size = NativeSize())
        GetTransform().SetSize(*size);
}

Vec2 Image::PreferredSize() const {
    // A sliced sprite can stretch its middle, so it asks only for room for its borders.
    if (sprite && type == ImageType::Sliced)
        return Vec2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w) / PixelsPerUnit();
    return NativeSize().value_or(Vec2(0));
}

size_t Image::LookHash() const {
    // Hashes the pointer, not the contents: another sprite is noticed here, an edit inside the
    // same sprite is not.
    size_t hash = Mix(0, sprite.get());
    for (const int choice : {static_cast<int>(type), static_cast<int>(fillMethod), fillOrigin})
        hash = Mix(hash, choice);
    for (const bool flag : {fillCenter, fillClockwise, preserveAspect})
        hash = Mix(hash, flag);
    // The amount is clamped as in AddFilled, so going from 1 to 1.5 causes no rebuild.
    return Mix(Mix(hash, pixelsPerUnitMultiplier), Clamp01(fillAmount));
}

void Image::OnPopulateMesh(Mesh& mesh) {
    switch (type) {
    case ImageType::Simple:
        return AddSimple(mesh);
    case ImageType::Sliced:
        return AddSliced(mesh);
    case ImageType::Filled:
        return AddFilled(mesh);
    }
}

Rect Image::DrawingRect() const {
    const Rect rect = GetTransform().LocalRect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.height <= 0)
        return rect;
    // A square sprite in a 200 by 100 rectangle keeps the height and becomes 100 wide; a pivot x
    // of 0.5 then puts 50 of the spare 100 on its left.
    const float spriteAspect = sprite->size.x / sprite->size.y;
    Vec2 size = rect.Size();
    if (spriteAspect > rect.width / rect.height)
        size.y = size.x / spriteAspect;
    else
        size.x = size.y * spriteAspect;
    const Vec2 min = rect.Min() + (rect.Size() - size) * GetTransform().Pivot();
    return {min.x, min.y, size.x, size.y};
}

Rect Image::SpriteUv() const {
    return sprite ? sprite->uv : Rect{0, 0, 1, 1};
}

void Image::AddSimple(Mesh& mesh) const {
    const Rect rect = DrawingRect(), uv = SpriteUv();
    mesh.AddQuad({MakeVertex(rect.Min(), uv.Min(), color), MakeVertex(At(rect, {0, 1}), At(uv, {0, 1}), color),
                  MakeVertex(rect.Max(), uv.Max(), color), MakeVertex(At(rect, {1, 0}), At(uv, {1, 0}), color)});
}

void Image::AddSliced(Mesh& mesh) const {
    // Without borders there is nothing to slice, and a sprite without size would make the uv step
    // below divide by zero. The sliced path fills the whole rectangle; only this fallback heeds
    // preserveAspect.
    if (!sprite || sprite->border == Vec4(0) || sprite->size.x <= 0 || sprite->size.y <= 0)
        return AddSimple(mesh);
    const Rect rect = GetTransform().LocalRect(), uv = SpriteUv();
    const Vec4 border = sprite->border;
    // Border order is left, bottom, right, top, so axis and axis + 2 are opposite sides. The lower
    // limit on the multiplier prevents division by zero.
    Vec4 edge = border / (PixelsPerUnit() * std::max(pixelsPerUnitMultiplier, 0.001f));
    // Borders that do not fit shrink in proportion, so that opposite corners meet.
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = edge[axis] + edge[axis + 2], room = rect.Size()[axis];
        // Edges of 30 and 10 in a room of 20 are halved to 15 and 5, leaving no middle.
        if (sum > room && sum > 0) {
            edge[axis] *= room / sum;
            edge[axis + 2] *= room / sum;
        }
    }
    const std::array<float, 4> xs{rect.x, rect.x + edge.x, rect.Max().x - edge.z, rect.Max().x};
    const std::array<float, 4> ys{rect.y, rect.y + edge.y, rect.Max().y - edge.w, rect.Max().y};
    // The uv length of one sprite pixel. The uv borders use the unshrunk pixel sizes, so shrunken
    // edges squeeze the border picture instead of cropping it.
    const Vec2 inner = uv.Size() / sprite->size;
    const std::array<float, 4> us{uv.x, uv.x + border.x * inner.x, uv.Max().x - border.z * inner.x, uv.Max().x};
    const std::array<float, 4> vs{uv.y, uv.y + border.y * inner.y, uv.Max().y - border.w * inner.y, uv.Max().y};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            // Grid lines that coincide, as with a border of zero on one side, would give quads
            // without area.
            const bool isEmpty = xs[column] == xs[column + 1] || ys[row] == ys[row + 1];
            if (isEmpty || (!fillCenter && column == 1 && row == 1))
                continue;
            const auto corner = [&](int x, int y) {
                return MakeVertex({xs[column + x], ys[row + y]}, {us[column + x], vs[row + y]}, color);
            };
            mesh.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
}

void Image::AddFilled(Mesh& mesh) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0)
        return;
    const Rect rect = DrawingRect(), uv = SpriteUv();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // An amount of 0.25 covers 0 to 0.25 from origin 0, and 0.75 to 1 from any other. The same
        // fractions cut the uv, so the sprite is uncovered rather than squashed.
        Vec2 from(0), to(1);
        (fillOrigin == 0 ? to : from)[axis] = fillOrigin == 0 ? amount : 1 - amount;
        const auto corner = [&](Vec2 fraction) { return MakeVertex(At(rect, fraction), At(uv, fraction), color); };
        mesh.AddQuad({corner(from), corner({from.x, to.y}), corner(to), corner({to.x, from.y})});
        return;
    }
    const int quarters = fillMethod == FillMethod::Radial90 ? 1 : fillMethod == FillMethod::Radial180 ? 2 : 4;
    const RadialFill fill = RadialFill::Of(quarters, fillOrigin, amount, fillClockwise);
    const auto corner = [&](int index) {
        return MakeVertex(At(rect, fill.points[index]), At(uv, fill.points[index]), color);
    };
    // Draws a fan around point 0: five points give triangles 0 1 2, 0 2 3 and 0 3 4, and fewer
    // than three give none.
    for (int index = 1; index + 1 < fill.count; ++index)
        mesh.AddTriangle(corner(0), corner(index), corner(index + 1));
}
