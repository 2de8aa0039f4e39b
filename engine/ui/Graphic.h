#pragma once

#include "engine/render/Drawable.h"

#include <functional>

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

    /// Mixes a value into a hash, for `LookHash`.
    template <class T>
    static size_t Mix(size_t hash, const T& value) {
        return hash ^ (std::hash<T>()(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2));
    }

protected:
    void OnEnable() override { SetDirty(); }

    /// Asks for a new mesh when the colour, anything that `LookHash` covers, or a mesh effect on the object has
    /// changed since the last one, so that fields written directly (a fill amount, a sprite, an outline's colour)
    /// show. An override calls this one.
    void LateUpdate() override;

    /// Folds the fields that shape the mesh, beyond the colour, into one number.
    virtual size_t LookHash() const { return 0; }

    /// Writes the triangles in world space that fill the rectangle.
    virtual void OnPopulateMesh(Mesh& mesh) = 0;

    /// Fills the mesh, then lets the mesh effects on the object change it.
    void BuildMesh(Mesh& mesh) final;

    /// Builds a corner from a point in the rectangle's own space.
    Vertex MakeVertex(Vec2 local, Vec2 uv, const Color& tint) const;

private:
    size_t FullLookHash() const;

    size_t builtLook = 0;
};

/// Changes the mesh of the graphic on its object: outline, shadow, gradient.
/// It runs only while it is active and enabled and the mesh has vertices.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh, const Graphic& graphic) = 0;

    /// Asks the graphic on the object for a new mesh at once. Fields written directly are noticed at the end of
    /// the frame through `LookHash`.
    void SetGraphicDirty() const;

    /// Folds the fields that shape the mesh into one number.
    virtual size_t LookHash() const { return 0; }

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};
