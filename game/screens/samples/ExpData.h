#pragma once

#include "engine/base/Fields.h"

/// A reply of experience data: the level reached and the reply's status.
struct ExpData {
    struct ExpInfo {
        double level_get = 0;

        FIELDS(level_get)
    };

    ExpInfo data;
    int status = 0;

    FIELDS(data, status)
};
