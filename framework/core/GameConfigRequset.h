#pragma once

#include "engine/base/Fields.h"

/// The request for one server configuration table by name, posted to `NetConst::GAME_CONFIG`.
struct GameConfigRequset {
    std::string table_name;

    FIELDS(table_name)
};
