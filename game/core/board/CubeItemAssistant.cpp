/*
 * Keeps one shared copy of the active "ClearConfig" rows, filled on demand by `cubeList` and
 * dropped at engine shutdown. `ReadConfig` builds its addresses from the same rows.
 */
#include "game/core/board/CubeItemAssistant.h"

#include "engine/Engine.h"
#include "game/core/GameDataManager.h"

REGISTER_AT_START_UP(Engine::AtEveryShutdown(&CubeItemAssistant::Forget));

const std::vector<ClearConfigData::ClearConfigInfo>& CubeItemAssistant::cubeList() {
    if (!rows || rows->empty()) {
        if (const auto table = GameDataManager::Instance().GetGameConfigData<ClearConfigData>("ClearConfig"))
            rows = table->ActiveRows();
    }
    // Static because the function returns a reference, which must outlive the call even when no
    // table has arrived.
    static const std::vector<ClearConfigData::ClearConfigInfo> none;
    return rows ? *rows : none;
}

std::vector<std::string> CubeItemAssistant::ReadConfig() {
    std::vector<std::string> addresses;
    for (const auto& row : cubeList())
        if (addresses.size() < 5)
            addresses.push_back(ClearConfigData::SpriteAddress(row));
    return addresses;
}
