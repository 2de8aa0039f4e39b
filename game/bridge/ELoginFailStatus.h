#pragma once

#include "engine/base/NamedEnum.h"

/// The SDK's reason for a failed login, by its number.
NAMED_ENUM(ELoginFailStatus, NetError, ConfigError, UserForbidden, DeviceForbidden, UserRefuse, Other);
