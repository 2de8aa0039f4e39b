#pragma once

#include "engine/base/NamedEnum.h"

/// The kind of a board tile. Only `Red` to `Yellow` are dealt; `Green` only has a sprite.
NAMED_ENUM(CubeType, EMPTY = 0, Red = 1, Purple = 2, Blue = 3, Yellow = 4, Green = 5);
