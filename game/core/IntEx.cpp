/*
 * The new value is stored before the virtual hook runs, so an override can read it from `_value`.
 */
#include "game/core/IntEx.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

void IntEx::SetValue(int value) {
    Log::Info("SetValue{0}", TypeName(typeid(*this)));
    _value = value;
    UpdataData();
}

void IntEx::ChangeValue(int delta) {
    _value += delta;
    UpdataData();
}
