/*
 * Rewrites a graphic's mesh so that recoloured, shifted copies of it are drawn before the shape
 * itself. ModifyMesh passes its single offset to AddCopiesBeneath, which takes any number of them,
 * the first lying lowest.
 */
#include "engine/ui/Shadow.h"

REGISTER_COMPONENT(Shadow);

void Shadow::ModifyMesh(Mesh& mesh, const Graphic& graphic) {
    AddCopiesBeneath(mesh, graphic, std::array{effectDistance});
}

size_t Shadow::LookHash() const {
    // Covers each setting that the mesh depends on; a new one must be mixed in here too.
    size_t hash = Graphic::Mix(0, useGraphicAlpha);
    for (const float value :
         {effectColor.r, effectColor.g, effectColor.b, effectColor.a, effectDistance.x, effectDistance.y})
        hash = Graphic::Mix(hash, value);
    return hash;
}

void Shadow::AddCopiesBeneath(Mesh& mesh, const Graphic& graphic, std::span<const Vec2> offsets) const {
    const size_t vertexCount = mesh.vertices.size(), indexCount = mesh.indices.size();
    const size_t copies = offsets.size();
    const Mat4& toWorld = graphic.GetTransform().LocalToWorld();
    // Drawn first means drawn beneath: the copies go in front and the shape's own indices move behind them.
    mesh.vertices.resize(vertexCount * (copies + 1));
    std::copy_backward(mesh.vertices.begin(), mesh.vertices.begin() + static_cast<ptrdiff_t>(vertexCount),
                       mesh.vertices.end());
    mesh.indices.resize(indexCount * (copies + 1));
    for (size_t index = 0; index < indexCount; ++index)
        mesh.indices[copies * indexCount + index] = mesh.indices[index] + static_cast<uint32_t>(copies * vertexCount);
    for (size_t copy = 0; copy < copies; ++copy) {
        // With w = 0 the offset is turned and scaled by the matrix but not translated.
        const Vec3 shift(toWorld * Vec4(offsets[copy], 0, 0));
        for (size_t index = 0; index < vertexCount; ++index) {
            Vertex vertex = mesh.vertices[copies * vertexCount + index];
            vertex.position += shift;
            // Vertex alpha is a byte: effect alpha 0.5 over a vertex alpha of 51 gives 0.5 * 0.2 =
            // 0.1.
            const float alpha = effectColor.a * (useGraphicAlpha ? vertex.color.a / 255.0f : 1.0f);
            vertex.color = Color32::From(effectColor.WithAlpha(alpha));
            mesh.vertices[copy * vertexCount + index] = vertex;
        }
        // Reads the moved indices, as copy 0 overwrites the originals' place. With two copies of 4
        // vertices the shape's indices stand at +8, and copy 1 subtracts 4 to reach its own
        // vertices from 4 on.
        for (size_t index = 0; index < indexCount; ++index)
            mesh.indices[copy * indexCount + index] =
                mesh.indices[copies * indexCount + index] - static_cast<uint32_t>((copies - copy) * vertexCount);
    }
}
