#pragma once

#include "game/core/DoubleEx.h"

/// The local cash balance in yuan; every change is broadcast as `EventManagerEx::OnCurrencyDataChanged`.
class CurrencyData : public DoubleEx {
public:
    void UpdataData() override;
};
