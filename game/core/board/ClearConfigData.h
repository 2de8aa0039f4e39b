#pragma once

#include "engine/base/Fields.h"
#include "game/core/BaseConfig.h"

#include <string>
#include <vector>

/// The server table "ClearConfig": one row for each kind of tile, with its sprite and its clear effect.
struct ClearConfigData : BaseConfig {
    struct ClearConfigInfo {
        int clear_id = 0;
        std::string clear_name;
        std::string pic_string;
        std::string effects_name;

        /// 1 for a row in use; any other value skips the row.
        int is_use = 0;

        /// The sprite's name below "Art/CubeItemSprites/".
        std::string spirit_name;

        /// The name of the clear effect's template; empty for none.
        std::string clear_effect;

        FIELDS(clear_id, clear_name, pic_string, effects_name, is_use, spirit_name, clear_effect)
    };

    struct Data {
        std::vector<ClearConfigInfo> ClearConfig;
        FIELDS(ClearConfig)
    };

    Data data;
    int status = 0;
    FIELDS(data, status)

    /// Not supported for this table: throws `std::logic_error`.
    void InitData() override;

    /// The rows in use, in table order.
    std::vector<ClearConfigInfo> ActiveRows() const;

    /// The sprite's address of a row.
    static std::string SpriteAddress(const ClearConfigInfo& row);
};
