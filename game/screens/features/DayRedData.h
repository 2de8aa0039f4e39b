#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <string>

/// The reply of a daily red-packet claim. A reply that reports failure or lacks its data grants nothing.
struct DayRedData {
    struct Data {
        /// The player's balance after the claim, in yuan, as text.
        std::string reward;
        FIELDS(reward)
    };

    std::optional<Data> data;
    int status = 0;
    FIELDS(data, status)

    bool IsGranted() const { return status == 200 && data.has_value(); }

    /// What the claim added to a balance of `before` yuan, to the thousandth (halves to even); none when the
    /// reply's balance is not a number, which is logged.
    std::optional<float> Gain(double before) const;
};
