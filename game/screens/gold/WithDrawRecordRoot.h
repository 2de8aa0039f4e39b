#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

/// One withdrawal of the player, as the backend's log gives it.
struct WithDrawRecordDataItem {
    int id = 0;
    int uid = 0;

    /// The amount in yuan.
    std::string amount;
    int order_time = 0;
    std::string result_msg;

    /// "fail_payment" marks a failed payment.
    std::string status;
    std::string stage_tag;

    /// 1 marks a gold withdrawal.
    int withdraw_type = 0;

    FIELDS(id, uid, amount, order_time, result_msg, status, stage_tag, withdraw_type)
};

/// The reply of the withdrawal log.
struct WithDrawRecordRoot {
    std::string message;
    std::vector<WithDrawRecordDataItem> data;
    int status = 0;

    FIELDS(message, data, status)
};
