/*
 * Draws the texture as a single quad over the rectangle, with `uvRect` choosing the part shown;
 * the look's hash covers the texture and that part.
 */
#include "engine/ui/RawImage.h"

REGISTER_COMPONENT(RawImage);

size_t RawImage::LookHash() const {
    size_t hash = Mix(0, texture.get());
    for (const float value : {uvRect.x, uvRect.y, uvRect.width, uvRect.height})
        hash = Mix(hash, value);
    return hash;
}

void RawImage::OnPopulateMesh(Mesh& mesh) {
    const Rect rect = GetTransform().LocalRect();
    const Vec2 uvMin = uvRect.Min(), uvMax = uvRect.Max();
    // Corners go lower left, upper left, upper right, lower right, each paired with the matching
    // corner of `uvRect`.
    mesh.AddQuad({MakeVertex(rect.Min(), uvMin, color), MakeVertex({rect.x, rect.Max().y}, {uvMin.x, uvMax.y}, color),
                  MakeVertex(rect.Max(), uvMax, color), MakeVertex({rect.Max().x, rect.y}, {uvMax.x, uvMin.y}, color)});
}
