#pragma once

#include "engine/base/Fields.h"

/// The body of the eCPM upload: {"ecpm": value}.
struct EcpmData {
    double ecpm = 0;

    EcpmData() = default;
    explicit EcpmData(double ecpm) : ecpm(ecpm) {}

    FIELDS(ecpm)
};
