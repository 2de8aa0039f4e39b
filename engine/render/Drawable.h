#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// Anything that puts triangles on the screen: a sprite on the board, an image or a text on a canvas, a particle
/// system. The renderer walks the scene; each camera draws the drawables on its layers, ordered by `SortingOrder` and
/// then by their place in the hierarchy, depth first. Consecutive drawables with the same texture, material and
/// clipping are drawn in one call.
///
/// The mesh is kept between frames: it is built again only after `SetDirty`, or when the object has moved, so a
/// frame in which nothing changes allocates nothing.
class Drawable : public Component {
public:
    Color color;

    /// Null for the default material.
    std::shared_ptr<Material> material;

    COMPONENT_FIELDS(Component, color, material)

    /// Greater orders draw later, on top.
    virtual int SortingOrder() const { return 0; }

    /// The texture that the mesh's coordinates refer to; null for plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// Where drawing is cut off, in world space; none for nowhere.
    virtual std::optional<Rect> ClipRect() const { return std::nullopt; }

    /// The multiplier of the vertex colours' alpha from outside, such as a fading group.
    virtual float InheritedAlpha() const { return 1; }

    /// Asks for the mesh to be built again before the next draw.
    void SetDirty() { isDirty = true; }

    /// Builds the mesh when it is out of date, and gives it.
    const Mesh& CurrentMesh();

    const Material& EffectiveMaterial() const { return material ? *material : *Material::Default(); }

protected:
    /// Writes the triangles in world space.
    virtual void BuildMesh(Mesh& mesh) = 0;

private:
    Mesh mesh;
    unsigned builtForRevision = 0;
    bool isDirty = true;
};
