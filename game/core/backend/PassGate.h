#pragma once

#include "engine/base/Fields.h"

#include <string>

/// The body of the stage verification and of the red-packet claims. It goes out with every field; a token never
/// set goes out empty.
struct PassGate {
    int uid = 0;
    int product_id = 0;
    int stage_num = 0;
    int acc_source = 0;
    bool is_excitation = false;
    std::string st;
    FIELDS(uid, product_id, stage_num, acc_source, is_excitation, st)
};
