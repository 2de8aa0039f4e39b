#pragma once

#include "engine/base/Fields.h"

#include <vector>

/// One row of the officer table.
struct ConfigUnit {
    int officer_id = 0;
    std::string icon;
    std::string name;

    FIELDS(officer_id, icon, name)
};

/// The reply of the officer table.
struct COfficerConfig {
    std::vector<ConfigUnit> OfficerConfig;

    FIELDS(OfficerConfig)
};
