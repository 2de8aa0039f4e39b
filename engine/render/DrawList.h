#pragma once

#include "engine/render/Drawable.h"

#include <cstdint>
#include <vector>

class Camera;
class SceneObject;

/// Consecutive drawables that share texture, material and clipping: one draw call.
struct Batch {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    unsigned materialRevision = 0;
    std::optional<Rect> clip;

    /// The scissor in screen pixels, from the bottom left, when there is a clip.
    Rect scissor;

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// What one camera draws in one frame: the triangles of its drawables in order, in one vertex and one index array,
/// cut into batches. The arrays keep their capacity, so a frame like the last one allocates nothing.
class DrawList {
public:
    /// Takes the active, enabled drawables below the root, depth first in hierarchy order.
    void Gather(const SceneObject& root);

    /// Orders the gathered drawables that the camera sees and fills the arrays and the batches. Within one sorting
    /// order a drawable may move ahead of earlier ones that it does not overlap, to join a batch of its kind; what
    /// overlaps keeps its order, so the picture is the same as in hierarchy order.
    void Build(const Camera& camera);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// What decides whether two drawables can share a draw call. Read once a frame for each drawable, after every
    /// mesh has been built, since building a text's mesh may move it to another glyph page.
    struct Kind {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        unsigned materialRevision = 0;
        std::optional<Rect> clip;

        bool operator==(const Kind&) const = default;

        /// Any strict order, to group drawables of one kind together.
        bool operator<(const Kind& other) const;
    };

    struct Entry {
        Drawable* drawable = nullptr;
        int layer = 0;
        int order = 0;
        uint32_t sequence = 0;

        /// How many changes of batch must come before it, given what it overlaps.
        int depth = 0;

        /// Where its triangles lie, in world space.
        Rect bounds;

        /// The drawable's mesh this frame; null until built.
        const Mesh* mesh = nullptr;
        Kind kind;
    };

    void GatherFrom(const SceneObject& object);

    /// Builds each visible drawable's mesh and reads its bounds and kind.
    void Prepare();

    /// Gives each visible drawable its depth; those of one depth and kind can then draw together.
    void Layer();
    void Append(const Entry& entry, const Camera& camera);
    static Rect Scissor(const Rect& clip, const Camera& camera, float z);

    std::vector<Entry> gathered;
    std::vector<Entry> visible;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};
