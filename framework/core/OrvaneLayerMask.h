#pragma once

#include "engine/base/NamedEnum.h"

/// The framework's render layers. Each stands for the engine layer of the same name.
NAMED_ENUM(EOrvaneLayer, Default = 0, UI = 1, UIRole = 2, Role = 3, Npc = 4, TopUI = 5, HUD = 6);

/// Between the framework's layers and the engine's layer numbers.
class OrvaneLayerMask {
public:
    /// The engine's number of the layer named like the member; -1 when there is none.
    static int NameToLayer(EOrvaneLayer layer);

    /// A camera mask that sees only that layer.
    static int CullingMask(EOrvaneLayer layer);

    /// The member named like the engine's layer; `Default` for any layer but UI, UIRole, Role, Npc and TopUI.
    static EOrvaneLayer LayerToName(int layer);
};
