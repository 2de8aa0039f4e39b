#include "engine/render/DrawList.h"

#include "engine/scene/Camera.h"

#include <algorithm>

void DrawList::Gather(const SceneObject& root) {
    gathered.clear();
    GatherFrom(root);
}

void DrawList::GatherFrom(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->IsActiveAndEnabled())
            gathered.push_back({drawable, object.layer, 0, static_cast<uint32_t>(gathered.size())});
    for (const auto& child : object.Children())
        if (child->ActiveInHierarchy())
            GatherFrom(*child);
}

void DrawList::Build(const Camera& camera) {
    visible.clear();
    for (const Entry& entry : gathered)
        if (camera.Sees(entry.layer))
            visible.push_back({entry.drawable, entry.layer, entry.drawable->SortingOrder(), entry.sequence});
    // The sequence keeps hierarchy order within one sorting order, without the buffer of a stable sort.
    std::ranges::sort(visible, [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    vertices.clear();
    indices.clear();
    batches.clear();
    for (const Entry& entry : visible)
        Append(*entry.drawable, camera);
}

void DrawList::Append(Drawable& drawable, const Camera& camera) {
    const Mesh& mesh = drawable.CurrentMesh();
    if (mesh.IsEmpty())
        return;
    const Texture* texture = drawable.MainTexture();
    const Material& material = drawable.EffectiveMaterial();
    const std::optional<Rect> clip = drawable.ClipRect();
    if (batches.empty() || batches.back().texture != texture || batches.back().material != &material ||
        batches.back().materialRevision != material.Revision() || batches.back().clip != clip) {
        const Rect scissor = clip ? Scissor(*clip, camera, drawable.GetTransform().Position().z) : Rect();
        batches.push_back(
            {texture, &material, material.Revision(), clip, scissor, static_cast<uint32_t>(indices.size()), 0});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    const float alpha = Clamp01(drawable.InheritedAlpha());
    for (Vertex vertex : mesh.vertices) {
        // GL samples rows from the first one uploaded, which is the picture's top.
        vertex.uv.y = 1 - vertex.uv.y;
        if (alpha < 1)
            vertex.color.a = static_cast<uint8_t>(std::lround(vertex.color.a * alpha));
        vertices.push_back(vertex);
    }
    for (const uint32_t index : mesh.indices)
        indices.push_back(base + index);
    batches.back().indexCount += static_cast<uint32_t>(mesh.indices.size());
}

Rect DrawList::Scissor(const Rect& clip, const Camera& camera, float z) {
    const Vec3 min = camera.WorldToScreenPoint({clip.Min(), z});
    const Vec3 max = camera.WorldToScreenPoint({clip.Max(), z});
    return Rect::FromCorners(glm::round(Vec2(glm::min(min, max))), glm::round(Vec2(glm::max(min, max))));
}
