/*
 * Turns the scene's drawables into sorted, batched triangles for one camera. Gathering walks the
 * hierarchy and keeps raw pointers, so the drawables must outlive the builds that follow. A build
 * copies what the camera sees, sorts it, reads the meshes, assigns depths, sorts again and fills
 * the arrays. It leaves the gathered list alone, so it can run again for another camera, but each
 * run replaces the arrays and batches of the last.
 */
#include "engine/render/DrawList.h"

#include "engine/scene/Camera.h"

#include <algorithm>
#include <limits>
#include <tuple>

void DrawList::Gather(const SceneObject& root) {
    gathered.clear();
    GatherFrom(root);
}

void DrawList::GatherFrom(const SceneObject& object) {
    // An object's own drawables come before its children's, so within one sorting order a child
    // draws over its parent where they overlap.
    for (const auto& component : object.Components())
        if (auto* drawable = ComponentAs<Drawable>(component.get()); drawable && drawable->IsActiveAndEnabled())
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
    // Layering compares bounds and kinds, so they must be read first. It also relies on the sort
    // above, because it looks backwards through the list for what lies underneath.
    Prepare();
    Layer();
    // Drawables of one depth draw in any order; grouping them by kind makes the batches.
    std::ranges::sort(visible, [](const Entry& a, const Entry& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.sequence < b.sequence;
    });
    vertices.clear();
    indices.clear();
    batches.clear();
    for (const Entry& entry : visible)
        Append(entry, camera);
}

bool DrawList::Kind::operator<(const Kind& other) const {
    const auto key = [](const Kind& kind) {
        // A missing clip and a clip equal to the default rectangle give the same four numbers;
        // `has_value` in the key keeps them apart, in line with `==`.
        const Rect area = kind.clip.value_or(Rect());
        return std::tuple(kind.texture, kind.material, kind.materialRevision, kind.clip.has_value(), area.x, area.y,
                          area.width, area.height);
    };
    return key(*this) < key(other);
}

void DrawList::Prepare() {
    for (Entry& entry : visible) {
        entry.mesh = &entry.drawable->CurrentMesh();
        // Starting from the opposite extremes lets the first vertex set both corners. A mesh
        // without triangles would leave them inside out, hence the plain `Rect` below.
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Vertex& vertex : entry.mesh->vertices) {
            low = glm::min(low, Vec2(vertex.position));
            high = glm::max(high, Vec2(vertex.position));
        }
        entry.bounds = entry.mesh->IsEmpty() ? Rect() : Rect::FromCorners(low, high);
    }
    for (Entry& entry : visible) {
        const Material& material = entry.drawable->EffectiveMaterial();
        entry.kind = {entry.drawable->MainTexture(), &material, material.Revision(), entry.drawable->ClipRect()};
    }
}

// Example in one sorting order: A is of kind X, B of kind Y overlaps A, and C of kind X overlaps
// neither. The depths are 0, 1 and 0, so A and C share a batch and B follows: two draw calls
// instead of three. If C overlapped B, its depth would be 2 and all three would draw apart.
void DrawList::Layer() {
    for (size_t index = 0; index < visible.size(); ++index) {
        Entry& entry = visible[index];
        entry.depth = 0;
        if (entry.mesh->IsEmpty())
            continue;
        // With nothing in the way it rises to the highest earlier drawable of its kind and draws with that one;
        // otherwise its kind's batches would split by the order of their textures' addresses.
        for (size_t earlier = index; earlier-- > 0;) {
            const Entry& below = visible[earlier];
            // The list is sorted by order first, so everything further back belongs to lower
            // orders, which draw earlier anyway.
            if (below.order != entry.order)
                break;
            if (below.kind == entry.kind)
                entry.depth = std::max(entry.depth, below.depth);
            // The comparisons are strict, so drawables that only touch do not overlap: spans 0 to
            // 10 and 10 to 20 stay independent.
            const bool overlaps = below.bounds.width > 0 && entry.bounds.x < below.bounds.x + below.bounds.width &&
                                  below.bounds.x < entry.bounds.x + entry.bounds.width &&
                                  entry.bounds.y < below.bounds.y + below.bounds.height &&
                                  below.bounds.y < entry.bounds.y + entry.bounds.height;
            // Overlapping drawables of one kind may share a depth, since the final sort keeps
            // their sequence and GL draws the triangles of one call in index order.
            if (overlaps)
                entry.depth = std::max(entry.depth, below.depth + (below.kind == entry.kind ? 0 : 1));
        }
    }
}

void DrawList::Append(const Entry& entry, const Camera& camera) {
    const Mesh& mesh = *entry.mesh;
    if (mesh.IsEmpty())
        return;
    const Kind& kind = entry.kind;
    Drawable& drawable = *entry.drawable;
    if (batches.empty() || batches.back().texture != kind.texture || batches.back().material != kind.material ||
        batches.back().materialRevision != kind.materialRevision || batches.back().clip != kind.clip) {
        const Rect scissor = kind.clip ? Scissor(*kind.clip, camera, drawable.GetTransform().Position().z) : Rect();
        batches.push_back({kind.texture, kind.material, kind.materialRevision, kind.clip, scissor,
                           static_cast<uint32_t>(indices.size()), 0});
    }
    // A mesh counts its indices from 0, so they are shifted past the vertices already in the list:
    // with 100 there, index 2 becomes 102.
    const auto base = static_cast<uint32_t>(vertices.size());
    const float alpha = Clamp01(drawable.InheritedAlpha());
    // Each vertex is a copy. The drawable keeps its mesh between frames, so changing it in place
    // would flip `uv` and fade the alpha again on every build.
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
    // The projected corners can swap sides, so they are ordered again. Rounding matters because
    // the device later cuts to integers, where 99.99 would become 99.
    const Vec3 min = camera.WorldToScreenPoint({clip.Min(), z});
    const Vec3 max = camera.WorldToScreenPoint({clip.Max(), z});
    return Rect::FromCorners(glm::round(Vec2(glm::min(min, max))), glm::round(Vec2(glm::max(min, max))));
}
