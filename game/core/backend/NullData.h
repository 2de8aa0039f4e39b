#pragma once

#include "engine/base/Fields.h"

/// The reply of a post whose reply is ignored.
struct NullData {
    FIELDS()
};
