#pragma once

#include "engine/base/Math.h"
#include "framework/ui/ScreenParameter.h"

#include <memory>
#include <vector>

class Sprite;

/// What the first-level guide needs of one older-board tile: where it stands in the world, its picture and its id
/// on the map, which a tap reports.
struct GuideCube {
    Vec3 position{0};
    std::shared_ptr<Sprite> sprite_icon;
    int mapID = 0;
};

/// The parameter of the first-level guide's pane: the guide's kind (1 for the first-level guide) and the tiles of
/// the group that it points at, in the map's order.
struct GuideData_newperson : ScreenParameter {
    GuideData_newperson() = default;
    GuideData_newperson(int type, std::vector<GuideCube> tiles) : type_Guide(type), itmelist(std::move(tiles)) {}

    int type_Guide = 0;
    std::vector<GuideCube> itmelist;
};
