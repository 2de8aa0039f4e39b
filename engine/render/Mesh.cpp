/*
 * Appends shapes to a mesh as vertices and indices, and packs float colours into bytes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace {

uint8_t ToByte(float channel) {
    // Clamping keeps the cast in range, and rounding takes 0.5 to 128 (from 127.5).
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
}

} // namespace

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Two triangles share the diagonal: a quad added after four vertices gets 4, 5, 6 and 4, 6, 7.
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(first + corner);
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}
