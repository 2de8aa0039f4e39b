#pragma once

#include "engine/base/Action.h"
#include "framework/ui/ScreenParameter.h"

/// The currency bar's parameter; the bar does not read it.
struct CurrencyParam : ScreenParameter {
    Action<> Callback;
};
