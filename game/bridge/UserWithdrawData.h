#pragma once

#include "engine/base/Fields.h"

/// The next guide or automatic withdrawal tier, as the backend's replies fill it in.
struct UserWithdrawData {
    /// The withdrawal id of the tier.
    int nGuideDrawId = 0;

    /// Its amount in yuan.
    float nDrawMoneny = 0;

    /// Its eCPM band.
    std::string EcpmVlue;

    FIELDS(nGuideDrawId, nDrawMoneny, EcpmVlue)
};
