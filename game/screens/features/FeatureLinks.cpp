/*
 * Builds the shared links on first use and keeps them.
 */
#include "game/screens/features/FeatureLinks.h"

FeatureLinks& FeatureLinks::Get() {
    static FeatureLinks links;
    return links;
}
