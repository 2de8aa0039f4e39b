#pragma once

#include "engine/base/Fields.h"

/// A record with no fields, kept for the SDK's shape.
struct SdkCommonData {
    FIELDS()
};
