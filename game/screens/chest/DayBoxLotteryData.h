#pragma once

#include "engine/base/Fields.h"

#include <string>

/// The body of a chest draw: the kind (1 normal, 2 advanced) and a fresh request token.
struct DayBoxLotteryData {
    int box_type = 0;
    std::string st;
    FIELDS(box_type, st)
};
