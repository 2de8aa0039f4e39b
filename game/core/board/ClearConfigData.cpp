/*
 * Picks the tile table's usable rows and builds their sprite addresses, straight from the parsed
 * data.
 */
#include "game/core/board/ClearConfigData.h"

#include <stdexcept>

void ClearConfigData::InitData() {
    throw std::logic_error("ClearConfigData.InitData is not implemented");
}

std::vector<ClearConfigData::ClearConfigInfo> ClearConfigData::ActiveRows() const {
    std::vector<ClearConfigInfo> rows;
    for (const ClearConfigInfo& row : data.ClearConfig)
        if (row.is_use == 1)
            rows.push_back(row);
    return rows;
}

// A spirit_name of "red" gives "Art/CubeItemSprites/red.png".
std::string ClearConfigData::SpriteAddress(const ClearConfigInfo& row) {
    return "Art/CubeItemSprites/" + row.spirit_name + ".png";
}
