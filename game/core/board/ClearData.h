#pragma once

#include "engine/base/Fields.h"

/// The properties of the analytics event of a level's first clear.
struct ClearData {
    int star_tap = 0;
    FIELDS(star_tap)
};
