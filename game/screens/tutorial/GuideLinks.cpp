/*
 * Builds the shared links on first use and keeps them until exit.
 */
#include "game/screens/tutorial/GuideLinks.h"

GuideLinks& GuideLinks::Get() {
    static GuideLinks links;
    return links;
}
