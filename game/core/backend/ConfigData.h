#pragma once

#include "engine/base/Fields.h"

/// The body of a server table request that is not cached.
struct ConfigData {
    std::string table_name;

    FIELDS(table_name)
};
