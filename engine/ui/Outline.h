#pragma once

#include "engine/ui/Shadow.h"

/// Draws four copies of the graphic's mesh beneath it, moved diagonally by the distance, as a rim.
class Outline : public Shadow {
public:
    void ModifyMesh(Mesh& mesh, const Graphic& graphic) override;
};
