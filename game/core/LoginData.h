#pragma once

#include "engine/base/Fields.h"

/// The local login record. Its mere presence in the preferences means that a WeChat login has already happened
/// on this device.
struct LoginData {
    bool IsFirstLogin = false;
    FIELDS(IsFirstLogin)
};

/// Keys of the game's own values in the preferences.
class LocalDataConst {
public:
    static inline const std::string GLOBEDATA = "GLOBEDATA";
};
