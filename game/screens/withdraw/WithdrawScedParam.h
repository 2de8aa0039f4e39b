#pragma once

#include "framework/ui/ScreenParameter.h"

#include <string>

/// What the withdrawal-success pop-up is opened with: a text that it keeps, and whether the withdrawal paid out
/// gold ingots, so that dismissing it claims the ingots returned.
struct WithdrawScedParam : ScreenParameter {
    WithdrawScedParam() = default;
    WithdrawScedParam(std::string Tips, bool bIsGold) : bIsGold(bIsGold), Tips(std::move(Tips)) {}

    bool bIsGold = false;
    std::string Tips;
};
