#pragma once

#include "engine/base/Fields.h"

/// A messenger withdrawal request in typed form.
struct WxWithdrawData {
    std::string uid;
    std::string product_id;
    std::string withdraw_id;
    std::string desc;

    FIELDS(uid, product_id, withdraw_id, desc)
};
