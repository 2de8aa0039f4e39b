#pragma once

#include "game/bridge/SdkPlainSingleton.h"

/// Base of the bridge's plain-object managers: the cache, the SDK facade, the ad managers. Its statics are its
/// own, apart from the framework's singleton base.
template <class T>
class SdkSingletonTemplate : public SdkPlainSingleton<T, SdkSingletonTemplate<T>> {
protected:
    SdkSingletonTemplate() = default;
};
