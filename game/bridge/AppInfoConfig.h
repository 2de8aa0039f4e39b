#pragma once

#include "engine/base/Fields.h"

/// The application's name, version and build kind, from the built-in asset "AppInfoConfig". Read-only.
struct AppInfoConfig {
    std::string product_name;
    std::string app_version;
    std::string packageName;
    bool isRealese = false;
    bool isDevelopment = false;
    bool isNeedResConfig = false;

    FIELDS(product_name, app_version, packageName, isRealese, isDevelopment, isNeedResConfig)
};
