#pragma once

#include "engine/base/Fields.h"

/// The score to add to the current stage, with the request token.
struct ScoreData {
    int source = 0;
    std::string st;
    FIELDS(source, st)
};
