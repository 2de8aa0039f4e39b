#pragma once

#include "engine/base/Action.h"
#include "engine/base/Ref.h"
#include "game/core/classic/EliminateGameData.h"

#include <array>
#include <memory>

class Sprite;

/// Loads the older board's five tile sprites. Shared-owned; a load that arrives after the helper has gone lands
/// nowhere.
class MapResHelper : public LogicObject {
public:
    EliminateGameData data;

    /// The sprites by colour index; empty until each has arrived.
    std::array<std::shared_ptr<Sprite>, 5> sprites;

    /// Asks for every sprite of `cubeIcon` at "Art/CubeItemSprites/{0}.png"; each fills its index as it arrives,
    /// and `done` runs once all have. A sprite that cannot be loaded is logged and `done` never runs.
    void LoadSprites(const EliminateGameData& config, Action<> done);

    /// Whether every sprite has arrived.
    bool IsComplete() const;
};
