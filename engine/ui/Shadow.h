#pragma once

#include "engine/ui/Graphic.h"

#include <span>

/// Draws a copy of the graphic's mesh beneath it, moved and recoloured.
class Shadow : public MeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};

    /// In canvas units; y up.
    Vec2 effectDistance{1, -1};

    /// The copy's alpha is also multiplied by each vertex's own.
    bool useGraphicAlpha = true;

    COMPONENT_FIELDS(MeshEffect, effectColor, effectDistance, useGraphicAlpha)

    void ModifyMesh(Mesh& mesh, const Graphic& graphic) override;
    size_t LookHash() const override;

protected:
    /// Puts one recoloured copy of the mesh for each offset, in canvas units, before the mesh, so that it draws
    /// beneath.
    void AddCopiesBeneath(Mesh& mesh, const Graphic& graphic, std::span<const Vec2> offsets) const;
};
