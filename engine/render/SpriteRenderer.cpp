/*
 * Builds the quads of a world sprite: nine for a sliced sprite with a border, otherwise one.
 * `BuildMesh` cuts positions and texture coordinates at matching places and passes the corners of
 * each patch to `AddPatch`, which applies flip, tint and transform. `LateUpdate` compares the
 * present look with the one last built to decide whether the mesh is stale.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

REGISTER_COMPONENT(SpriteRenderer);

namespace {

/// Three spans along one axis: the border before, the middle and the border after. A border wider than there is
/// room for shrinks, both sides alike.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
    const float total = before + after;
    // For a length of 10 from 0 with borders 8 and 12, the factor is 10 / 20, so both inner cuts
    // fall at 4 and the middle is empty.
    const float shrink = total > std::abs(length) && total > 0 ? std::abs(length) / total : 1;
    return {start, start + before * shrink, start + length - after * shrink, start + length};
}

} // namespace

Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite)
        return Vec2(0);
    return drawMode == SpriteDrawMode::Sliced ? size : sprite->size / sprite->pixelsPerUnit;
}

void SpriteRenderer::BuildMesh(Mesh& mesh) {
    // Recorded before the null check, so that a missing sprite also counts as built and is not
    // marked dirty again each frame.
    builtLook = CurrentLook();
    if (!sprite)
        return;
    const Vec2 drawn = DrawnSize();
    const Rect& uv = sprite->uv;
    const bool isSliced = drawMode == SpriteDrawMode::Sliced && sprite->border != Vec4(0);
    // The border in world units and as a share of the region.
    const Vec4 world = isSliced ? sprite->border / sprite->pixelsPerUnit : Vec4(0);
    // A 16 pixel border on a 64 pixel sprite is a share of 0.25, which holds however large the
    // page around the region is.
    const Vec4 share = isSliced ? sprite->border / Vec4(sprite->size, sprite->size) : Vec4(0);
    const auto xs = Cuts(-drawn.x / 2, drawn.x, world.x, world.z);
    const auto ys = Cuts(-drawn.y / 2, drawn.y, world.y, world.w);
    const auto us = Cuts(uv.x, uv.width, share.x * uv.width, share.z * uv.width);
    const auto vs = Cuts(uv.y, uv.height, share.y * uv.height, share.w * uv.height);
    const int steps = isSliced ? 3 : 1;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            // Without slicing, a single patch runs from the first cut to the last, skipping the
            // inner two.
            const int x0 = isSliced ? column : 0, x1 = isSliced ? column + 1 : 3;
            const int y0 = isSliced ? row : 0, y1 = isSliced ? row + 1 : 3;
            AddPatch(mesh, {xs[x0], ys[y0]}, {xs[x1], ys[y1]}, {us[x0], vs[y0]}, {us[x1], vs[y1]});
        }
    }
}

void SpriteRenderer::AddPatch(Mesh& mesh, Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo) const {
    const Vec2 drawn = DrawnSize();
    const Rect& region = sprite->uv;
    const Color32 tint = Color32::From(color);
    const auto corner = [&](Vec2 point, Vec2 uv) {
        // A flip mirrors the picture within its region.
        if (flipX)
            uv.x = region.x + region.x + region.width - uv.x;
        // With a region from 0.25 and a height of 0.5, 0.25 becomes 0.75 and the reverse, so the
        // result stays within the sprite's own part of the page.
        if (flipY)
            uv.y = region.y + region.y + region.height - uv.y;
        // Runs from 0 to 1 over the whole sprite, not over each patch; a side of zero length would
        // divide by zero.
        const Vec2 local = drawn.x != 0 && drawn.y != 0 ? point / drawn + 0.5f : Vec2(0);
        return Vertex{GetTransform().TransformPoint({point, 0}), uv, tint, local};
    };
    mesh.AddQuad({corner(from, uvFrom), corner({from.x, to.y}, {uvFrom.x, uvTo.y}), corner(to, uvTo),
                  corner({to.x, from.y}, {uvTo.x, uvFrom.y})});
}

void SpriteRenderer::LateUpdate() {
    if (CurrentLook() != builtLook)
        SetDirty();
}
