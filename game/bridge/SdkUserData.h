#pragma once

#include "engine/base/Fields.h"

/// What the SDK's user query answers, as JSON text.
struct SdkUserData {
    int useDays = 0;
    bool userId = false;
    std::string token;

    FIELDS(useDays, userId, token)
};
