#pragma once

#include "engine/base/NamedEnum.h"

/// The icon kind of the effect of icons flying into the currency bar.
NAMED_ENUM(CurretType, Red = 0, Shoe = 1, Gold = 2);
