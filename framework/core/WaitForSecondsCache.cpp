/*
 * Finds or creates the shared wait for a duration.
 */
#include "framework/core/WaitForSecondsCache.h"

const Wait& WaitForSecondsCache::GetWaitForSeconds(float t) {
    // Map entries stay where they are when others are added, so references returned earlier remain
    // valid.
    const auto [place, isNew] = s_dic.try_emplace(t, WaitForSeconds(t));
    return place->second;
}
