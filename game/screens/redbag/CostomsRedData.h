#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply to a tap on the red bag: what the bag offers.
struct CostmoveData {
    /// The offered amount, in yuan.
    double data = 0;
    int status = 0;
    FIELDS(data, status)

    bool IsGranted() const { return status == 200; }
};

/// The reply of the red bag's claim. A reply that reports failure or lacks its data pays nothing.
struct CostomsRedData {
    struct Data {
        /// Money paid, in yuan.
        double user_money = 0;

        /// Gold ingots paid.
        int gold_ingot = 0;
        FIELDS(user_money, gold_ingot)
    };

    std::optional<Data> data;
    int status = 0;
    FIELDS(data, status)

    bool IsGranted() const { return status == 200 && data.has_value(); }
};
