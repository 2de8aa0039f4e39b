#pragma once

#include "engine/base/NamedEnum.h"

/// Where the login chain stands.
NAMED_ENUM(ELoginStage, Init3rdSdk, TouristLogin, InitSdk, Authentication, AntiAddiction);
