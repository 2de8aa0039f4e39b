#pragma once

#include "engine/base/Fields.h"

#include <string>

/// The score to add, posted at each clear's completion. It goes out with every field; a token never set goes out
/// empty.
struct ScoreData {
    int source = 0;
    std::string st;
    FIELDS(source, st)
};
