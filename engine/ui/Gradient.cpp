/*
 * Recolours a graphic's filled mesh with a blend of two colours. ModifyMesh measures the vertices
 * along one axis and colours each by its place between the extremes, while LookHash folds in the
 * mode and both colours so that Graphic notices a changed field.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Gradient);

namespace {

uint8_t Blend(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(Lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

} // namespace

size_t Gradient::LookHash() const {
    size_t hash = Graphic::Mix(0, static_cast<int>(mode));
    for (const float value :
         {topColor.r, topColor.g, topColor.b, topColor.a, bottomColor.r, bottomColor.g, bottomColor.b, bottomColor.a})
        hash = Graphic::Mix(hash, value);
    return hash;
}

void Gradient::ModifyMesh(Mesh& mesh, const Graphic&) {
    // The smallest and largest of an empty range are undefined, so an empty mesh must leave here.
    if (mesh.vertices.empty())
        return;
    const int axis = mode == GradientDirection::UPDOWN ? 1 : 0;
    const auto [low, high] = std::ranges::minmax(mesh.vertices, {}, [&](const Vertex& v) { return v.position[axis]; });
    const float from = low.position[axis], span = high.position[axis] - from;
    const Color32 top = Color32::From(topColor), bottom = Color32::From(bottomColor);
    for (Vertex& vertex : mesh.vertices) {
        // For LEFTRIGHT with x from 10 to 30, a vertex at 15 has along 0.25 and t 0.75, three
        // quarters topColor.
        const float along = span > 0 ? (vertex.position[axis] - from) / span : 1;
        // Up the mesh towards the top colour, or leftwards towards it.
        const float t = axis == 1 ? along : (span > 0 ? 1 - along : 1);
        vertex.color = {Blend(bottom.r, top.r, t), Blend(bottom.g, top.g, t), Blend(bottom.b, top.b, t),
                        Blend(bottom.a, top.a, t)};
    }
}
