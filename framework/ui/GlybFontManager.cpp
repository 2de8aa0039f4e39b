/*
 * Loads the font table on first use, shares it through one static pointer and drops it at every
 * engine shutdown, so that a later call loads it afresh.
 */
#include "framework/ui/GlybFontManager.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"

/// The table's materials belong to the engine's renderer, so the table goes with the engine.
struct GlybFontManagerReset {
    static void Reset() { GlybFontManager::fontOutlineAsset = nullptr; }
};

REGISTER_AT_START_UP(Engine::AtEveryShutdown([] { GlybFontManagerReset::Reset(); }));

const std::shared_ptr<FontOutlineAssetCreate>& GlybFontManager::fontAsset() {
    if (!fontOutlineAsset)
        fontOutlineAsset = Assets::Get().LoadBuiltIn<FontOutlineAssetCreate>(assetName);
    return fontOutlineAsset;
}

const FontUnit* GlybFontManager::GetFontUnit(int index) {
    const std::shared_ptr<FontOutlineAssetCreate>& table = fontAsset();
    if (!table || index < 0 || index >= static_cast<int>(table->fontUnitList.size()))
        return nullptr;
    // Points into the cached table, so it must not be kept past a shutdown.
    return &table->fontUnitList[static_cast<size_t>(index)];
}
