#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

/// The fonts that rich-text labels choose from.
NAMED_ENUM(GlybFontType, Font1 = 0, Font2 = 1);

/// The outlines that rich-text labels choose from.
NAMED_ENUM(GlybOutlineType, DEFAULT = 0, NUM_1_Red = 1, NUM_2_Yellow = 2, NUM_3_Black = 3, NUM_4 = 4, NUM_5 = 5,
           NUM_6 = 6);

/// One font of the table with its outline materials, one per `GlybOutlineType` from the first. The texts draw with
/// the one face that the engine has, so `tAsset` names the face the entry stands for. An outline material gives
/// its rim through the values "_OutlineColor" (RGBA) and "_OutlineWidth" (canvas units, in x).
struct FontUnit {
    std::string tAsset;
    std::vector<std::shared_ptr<Material>> outlineList;

    FIELDS(tAsset, outlineList)
};

/// The table of fonts and outlines, one entry per `GlybFontType`: a JSON record among the built-in resources.
struct FontOutlineAssetCreate {
    std::vector<FontUnit> fontUnitList;

    FIELDS(fontUnitList)
};

/// The table, loaded on first use. Main thread only.
class GlybFontManager {
public:
    static constexpr std::string_view assetName = "OutlineAsset";

    /// The table; loaded from the built-in resources when not loaded yet. Null when there is none.
    static const std::shared_ptr<FontOutlineAssetCreate>& fontAsset();

    /// The entry at `index`; null when the index is not below the number of entries.
    static const FontUnit* GetFontUnit(int index);

private:
    friend struct GlybFontManagerReset;
    static inline std::shared_ptr<FontOutlineAssetCreate> fontOutlineAsset;
};
