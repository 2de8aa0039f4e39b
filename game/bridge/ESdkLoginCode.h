#pragma once

#include "engine/base/NamedEnum.h"

/// The one result of the login chain, by its number.
NAMED_ENUM(ESdkLoginCode, InitFail, LoginFail, Forbidden, DeviceForbidden, TooYoung, AntiInvalid, LoginComplate,
           AuthenticationCancel, AuthenticationClose, InitSdkFail);
