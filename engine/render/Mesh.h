#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <vector>

/// A colour as the renderer stores it: straight alpha, one byte a channel.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& color);
    bool operator==(const Color32&) const = default;
};

/// One corner of a triangle.
struct Vertex {
    /// In world space.
    Vec3 position{0};

    /// In the texture page that the drawable names.
    Vec2 uv{0};

    Color32 color;

    /// Where the corner lies in the drawable's own rectangle, (0, 0) bottom left to (1, 1) top right; materials
    /// such as rounded corners and gradients read it.
    Vec2 local{0};
};

/// The triangles of one drawable. Its buffers keep their capacity across rebuilds, so that a drawable that
/// rebuilds every frame allocates nothing once it has its size.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    bool IsEmpty() const { return indices.empty(); }

    /// Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vertex, 4>& corners);

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
};
