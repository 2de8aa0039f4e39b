/*
 * Ties a graphic to its canvas, masks and mesh effects, and decides when its mesh is stale.
 * LateUpdate compares a hash of the current look with the one that BuildMesh stored, and marks the
 * graphic dirty when they differ. BuildMesh then fills the mesh through the subclass and passes it
 * through the effects.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

int Graphic::SortingOrder() const {
    const Canvas* canvas = OwningCanvas();
    return canvas ? canvas->EffectiveSortingOrder() : 0;
}

std::optional<Rect> Graphic::ClipRect() const {
    return RectMask2D::ClipOf(Object());
}

float Graphic::InheritedAlpha() const {
    return CanvasGroup::AlphaOf(Object());
}

Canvas* Graphic::OwningCanvas() const {
    return Canvas::Of(Object());
}

bool Graphic::IsHitAt(Vec2 screen) const {
    const Canvas* canvas = OwningCanvas();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera || !camera->RectContainsScreenPoint(GetTransform(), screen))
        return false;
    const std::optional<Rect> clip = ClipRect();
    // The clip is compared with the point in world space, so a part cut off by a mask takes no
    // hit.
    return !clip || clip->Contains(Vec2(camera->ScreenToWorldPointIn(GetTransform(), screen)));
}

void Graphic::LateUpdate() {
    if (FullLookHash() != builtLook)
        SetDirty();
}

void Graphic::BuildMesh(Mesh& mesh) {
    // Stored before filling, so a hashed field that changes while the mesh is built still differs
    // at the next LateUpdate.
    builtLook = FullLookHash();
    OnPopulateMesh(mesh);
    // Effects run in component order, each on the mesh left by the one before.
    for (const auto& component : Object().Components())
        if (auto* effect = ComponentAs<MeshEffect>(component.get()))
            if (effect->IsActiveAndEnabled() && !mesh.vertices.empty())
                effect->ModifyMesh(mesh, *this);
}

Vertex Graphic::MakeVertex(Vec2 local, Vec2 uv, const Color& tint) const {
    const Transform& transform = GetTransform();
    const Rect rect = transform.LocalRect();
    const Vec2 offset = local - rect.Min();
    // In a rectangle from -100 with width 200, a local x of -50 gives 0.25.
    return {.position = transform.TransformPoint({local, 0}),
            .uv = uv,
            .color = Color32::From(tint),
            .local = {rect.width != 0 ? offset.x / rect.width : 0, rect.height != 0 ? offset.y / rect.height : 0}};
}

size_t Graphic::FullLookHash() const {
    size_t hash = LookHash();
    for (const float channel : {color.r, color.g, color.b, color.a})
        hash = Mix(hash, channel);
    // Adding 1 tells an enabled effect with the default hash of 0 from a disabled one, so
    // switching it changes the result.
    for (const auto& component : Object().Components())
        if (const auto* effect = ComponentAs<const MeshEffect>(component.get()))
            hash = Mix(hash, effect->IsActiveAndEnabled() ? effect->LookHash() + 1 : 0);
    return hash;
}

void MeshEffect::SetGraphicDirty() const {
    if (Graphic* graphic = Object().FindComponent<Graphic>())
        graphic->SetDirty();
}
