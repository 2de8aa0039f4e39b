#pragma once

#include "game/bridge/SdkPlainSingleton.h"

namespace RiskControllerSdk {

/// Base of the risk-control bridge's singleton; the same design as `SdkSingletonTemplate`, with statics of its
/// own.
template <class T>
class SdkSingleton : public SdkPlainSingleton<T, SdkSingleton<T>> {
protected:
    SdkSingleton() = default;
};

} // namespace RiskControllerSdk
