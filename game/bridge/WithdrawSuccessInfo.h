#pragma once

#include "engine/base/Fields.h"

/// The SDK's account of a withdrawal that went through; every value is text.
struct WithdrawSuccessInfo {
    std::string order_id;
    std::string task_type;
    std::string redeem_type;
    std::string redeem_num;
    std::string redeem_currency;
    std::string change_amount;
    std::string amount_after;
    std::string reward;
    std::string first_redeem;
    std::string acc_redeem_amount;
    std::string wx_commercial_tenant;
    std::string withdrawal_result;

    FIELDS(order_id, task_type, redeem_type, redeem_num, redeem_currency, change_amount, amount_after, reward,
           first_redeem, acc_redeem_amount, wx_commercial_tenant, withdrawal_result)
};
