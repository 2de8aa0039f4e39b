#pragma once

#include "engine/render/Drawable.h"

class Canvas;

/// Base of everything drawn on a canvas: images, texts, raw images. It fills its rectangle; its canvas gives it
/// its sorting order, the fading groups above it its alpha, and the nearest clipping rectangle above it its clip.
/// Mesh effects on the same object (outline, shadow, gradient) change the mesh after it is filled.
class Graphic : public Drawable {
public:
    /// Whether pointer events may hit it.
    bool raycastTarget = true;

    COMPONENT_FIELDS(Drawable, raycastTarget)

    int SortingOrder() const override;
    std::optional<Rect> ClipRect() const override;
    float InheritedAlpha() const override;

    /// The canvas that draws this; null when there is none above it.
    Canvas* OwningCanvas() const;

    /// True when a screen point lies inside the rectangle, seen by the canvas's camera.
    virtual bool IsHitAt(Vec2 screen) const;

protected:
    /// Writes the triangles in world space that fill the rectangle.
    virtual void OnPopulateMesh(Mesh& mesh) = 0;

    /// Fills the mesh, then lets the mesh effects on the object change it.
    void BuildMesh(Mesh& mesh) final;

    /// Builds a corner from a point in the rectangle's own space.
    Vertex MakeVertex(Vec2 local, Vec2 uv, const Color& tint) const;
};

/// Changes the mesh of the graphic on its object: outline, shadow, gradient.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh, const Graphic& graphic) = 0;
};
