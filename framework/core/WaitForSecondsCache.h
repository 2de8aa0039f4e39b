#pragma once

#include "engine/scene/Routine.h"

#include <map>

/// Timed waits shared between routines, one per exact duration. Main thread only.
class WaitForSecondsCache {
public:
    /// A wait of `t` seconds of game time, made on first request and kept for the process.
    static const Wait& GetWaitForSeconds(float t);

private:
    static inline std::map<float, Wait> s_dic;
};
