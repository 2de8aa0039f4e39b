#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply of the surprise red packet's claim. A reply that reports failure or lacks its data grants nothing.
struct SurprisedRedData {
    struct Data {
        /// Cash paid, in yuan.
        double reward = 0;

        /// Gold ingots paid.
        int golden = 0;
        FIELDS(reward, golden)
    };

    std::optional<Data> data;
    int status = 0;
    FIELDS(data, status)

    bool IsGranted() const { return status == 200 && data.has_value(); }
};
