/*
 * Builds the shared set of links on the first call, with `PlaySound` already going to `AudioMgr`;
 * the other entries start empty.
 */
#include "game/core/board/CubeClearLinks.h"

#include "game/core/AudioMgr.h"

CubeClearLinks& CubeClearLinks::Get() {
    static CubeClearLinks links = [] {
        CubeClearLinks made;
        made.PlaySound = [](const std::string& name) { AudioMgr::Instance().PlaySound(name); };
        return made;
    }();
    return links;
}
