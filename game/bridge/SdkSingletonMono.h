#pragma once

#include "framework/core/SingletonMono.h"

/// Base of the bridge's managers that are a component on a scene object of their own: the framework's base, with
/// statics of its own, apart from the framework's.
template <class T>
class SdkSingletonMono : public SingletonMono<T, SdkSingletonMono<T>> {};
