#pragma once

#include "engine/ui/Graphic.h"

NAMED_ENUM(GradientDirection, UPDOWN, LEFTRIGHT);

/// Replaces the colour of every vertex of the graphic's mesh by a blend of two colours, per 8-bit channel:
/// `UPDOWN` runs from `bottomColor` at the lowest vertex to `topColor` at the highest, `LEFTRIGHT` from
/// `topColor` at the leftmost to `bottomColor` at the rightmost. A mesh with no height (or width) to spread over
/// takes `topColor`.
class Gradient : public MeshEffect {
public:
    GradientDirection mode = GradientDirection::UPDOWN;
    Color topColor{1, 1, 1, 1};
    Color bottomColor{0, 0, 0, 1};

    COMPONENT_FIELDS(MeshEffect, mode, topColor, bottomColor)

    void ModifyMesh(Mesh& mesh, const Graphic& graphic) override;
    size_t LookHash() const override;
};
