#pragma once

#include "framework/core/SingletonTemplate.h"

/// The framework's holder of network data, which keeps none of its own.
class NetDataManager : public SingletonTemplate<NetDataManager> {};
