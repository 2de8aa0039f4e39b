/*
 * Combines both signs of the distance's x and y into four offsets for the copies.
 */
#include "engine/ui/Outline.h"

REGISTER_COMPONENT(Outline);

void Outline::ModifyMesh(Mesh& mesh, const Graphic& graphic) {
    const Vec2 d = effectDistance;
    AddCopiesBeneath(mesh, graphic, std::array{d, Vec2(d.x, -d.y), Vec2(-d.x, d.y), -d});
}
