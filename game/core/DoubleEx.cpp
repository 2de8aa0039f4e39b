/*
 * Stores the new value before calling the virtual hook, so overrides can read `_value`.
 */
#include "game/core/DoubleEx.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

void DoubleEx::SetValue(double value) {
    Log::Info("SetValue{0}", TypeName(typeid(*this)));
    _value = value;
    UpdataData();
}

void DoubleEx::ChangeValue(double delta) {
    _value += delta;
    UpdataData();
}
