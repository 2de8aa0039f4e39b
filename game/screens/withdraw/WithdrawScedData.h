#pragma once

#include "engine/base/Fields.h"

#include <optional>

/// The reply of the gold-return claim: the ingots returned. A reply without "data" is a failed claim.
struct WithdrawScedData {
    struct WithdrawScedInfo {
        int golden = 0;
        FIELDS(golden)
    };

    std::optional<WithdrawScedInfo> data;
    int status = 0;

    FIELDS(data, status)
};
