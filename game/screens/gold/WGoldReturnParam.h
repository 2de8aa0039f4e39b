#pragma once

#include "framework/ui/ScreenParameter.h"

/// The gold ingots that a gold withdrawal gave back.
struct WGoldReturnParam : ScreenParameter {
    WGoldReturnParam() = default;
    explicit WGoldReturnParam(int nGolden) : nGolden(nGolden) {}

    int nGolden = 0;
};
