#pragma once

#include "framework/core/SingletonTemplate.h"

/// The plain-object singleton that the bridge's two bases share: the framework's base, with `Family` keeping
/// their statics apart from the framework's and from each other, so that each base has its own slot and its own
/// lock per type.
template <class T, class Family>
using SdkPlainSingleton = SingletonTemplate<T, Family>;
