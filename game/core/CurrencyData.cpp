/*
 * Acts as the hook of `SetValue` and `ChangeValue`, broadcasting the balance they have just
 * stored.
 */
#include "game/core/CurrencyData.h"

#include "engine/base/Log.h"
#include "game/core/EventManagerEx.h"

void CurrencyData::UpdataData() {
    Log::Info("货币增加");
    EventManagerEx::OnCurrencyDataChanged.BroadcastMessage(_value);
}
