#pragma once

#include "engine/base/Fields.h"

/// Request defaults and switches, from the built-in asset "MirvoConfig". The game data's start copies the
/// application version and the release flag into it, in memory only.
struct MirvoConfig {
    bool bIsOfficial = false;
    bool bIsJoint = false;
    /// The "channel" request header when the SDK has none.
    std::string channel;
    /// The "versions" request header when the SDK cache has none.
    std::string versions;
    /// When above 0, replaces the measured eCPM in the band test; the lucky-wheel filter always uses it.
    double ecpm = 0;
    bool bIsRewardVerify = false;

    FIELDS(bIsOfficial, bIsJoint, channel, versions, ecpm, bIsRewardVerify)
};
